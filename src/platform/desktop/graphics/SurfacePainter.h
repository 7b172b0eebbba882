#pragma once

#include "platform/desktop/graphics/GlyphAtlas.h"
#include "platform/desktop/graphics/SpriteTextures.h"
#include "platform/services/Painter.h"

namespace scrapline {

class Engine;

// Paints the engine's frames on a surface. Triangles that follow one another and are drawn alike go as one batch. The
// batches are drawn only once the whole frame has been gone through. So a frame that finds textures missing can load
// them together and go through again, and no texture is changed after it has been drawn with: a graphics driver would
// first have to finish all that was drawn before, which for a software driver is most of a frame's work.
class SurfacePainter final : public Painter {
public:
    SurfacePainter(Surface& surface, const std::filesystem::path& artFolder, FontFile& font);

    // The canvas goes into `viewport`, a rectangle of whole pixels.
    void PaintFrame(Engine& engine, const Rect& viewport);

    void DrawMesh(const Sprite& sprite, const Mesh& mesh, const DrawState& state) override;
    void DrawGlyph(char32_t code, Vec2 pen, float size, float outline, const DrawState& state) override;

private:
    [[nodiscard]] float SpriteScale(const Sprite& sprite, const Mesh& mesh, const DrawState& state) const;
    void AddSprite(const SpriteTextures::Entry& sprite, const Mesh& mesh, const DrawState& state, Pixel tint);
    void Add(const Texture* texture, bool isOpaque, std::span<const Mesh::Vertex> vertices, const DrawState& state,
             Pixel tint);
    void DrawBatches();
    void Clear();

    Surface& _surface;
    SpriteTextures _sprites;
    GlyphAtlas _glyphs;
    Affine _canvasToSurface;
    // The frame's vertices, and where each batch of them begins; both keep their room from one frame to the next.
    struct Batch {
        const Texture* texture;
        Surface::Clip clip;
        bool blends;
        std::size_t first;
    };
    std::vector<Surface::Vertex> _vertices;
    std::vector<Batch> _batches;
    Mesh _glyphMesh;
};

}  // namespace scrapline
