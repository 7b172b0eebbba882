#pragma once

#include <memory>
#include <span>

#include "platform/desktop/graphics/Bitmap.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

// A bitmap in the keeping of the surface that made it. It must not outlive that surface.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void Paste(const Bitmap& bitmap, glm::ivec2 corner) = 0;
};

// Something that textured triangles are drawn on, in its own pixels.
class Surface {
public:
    struct Vertex {
        Vec2 position;
        // From 0 to 1 across the texture.
        Vec2 source;
        Pixel tint;
    };

    // Whole pixels; `max` is the first one outside.
    struct Clip {
        bool operator==(const Clip&) const = default;

        glm::ivec2 min{0};
        glm::ivec2 max{0};
    };

    // Triangles that are drawn alike. The three vertices of each have one tint.
    struct Batch {
        // Without one they are filled with their tint.
        const Texture* texture = nullptr;
        Clip clip;
        bool blends = true;
        std::span<const Vertex> vertices;
    };

    virtual ~Surface() = default;

    [[nodiscard]] virtual glm::ivec2 Size() const = 0;
    // It may hold anything where nothing has been pasted.
    [[nodiscard]] virtual std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) = 0;

    virtual void BeginFrame(Pixel background) = 0;
    virtual void Draw(const Batch& batch) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace scrapline
