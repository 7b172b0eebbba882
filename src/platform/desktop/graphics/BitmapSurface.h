#pragma once

#include "platform/desktop/graphics/Surface.h"

namespace scrapline {

// Draws into memory, with the same filtering and blending as a graphics card, and needs no display.
class BitmapSurface : public Surface {
public:
    explicit BitmapSurface(glm::ivec2 size) : _picture(size) {}

    [[nodiscard]] const Bitmap& Picture() const { return _picture; }

    [[nodiscard]] glm::ivec2 Size() const override { return _picture.Size(); }
    [[nodiscard]] std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) override;

    void BeginFrame(Pixel background) override;
    void Draw(const Batch& batch) override;
    void EndFrame() override {}

private:
    void DrawTriangle(std::span<const Vertex, 3> corners, const Bitmap& texture, const Clip& clip);

    Bitmap _picture;
};

}  // namespace scrapline
