#pragma once

#include "platform/desktop/graphics/GlyphAtlas.h"
#include "platform/desktop/graphics/SpriteTextures.h"
#include "platform/services/Painter.h"

namespace scrapline {

class Engine;

// Paints the engine's frames on a surface. Triangles that follow one another and are drawn alike go as one batch.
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
    void Flush();

    Surface& _surface;
    SpriteTextures _sprites;
    GlyphAtlas _glyphs;
    Affine _canvasToSurface;
    Surface::Batch _batch;
    Mesh _glyphMesh;
};

}  // namespace scrapline
