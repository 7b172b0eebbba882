#include "platform/desktop/graphics/SurfacePainter.h"

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

constexpr Pixel Background{.b = 0x26, .g = 0x15, .r = 0x1D, .a = 0xFF};
// A sprite of more pixels than this would stall a zoom by loading again in more detail.
constexpr float LargeSprite = 512.0F * 512.0F;

// An object's scale in coarse steps, so that a pop or a pulse goes by without anything being loaded or rendered anew.
float SteadyScale(const Affine& transform) {
    constexpr float Shrunken = 0.55F;
    constexpr float Enlarged = 1.35F;
    const float scale = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
    return scale < Shrunken ? 0.5F : (scale > Enlarged ? 2.0F : 1.0F);
}

Pixel Premultiplied(const Color& color) {
    const float alpha = Clamp01(color.a);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255.0F + 0.5F);
    };
    return {channel(color.b), channel(color.g), channel(color.r), channel(1.0F)};
}

glm::ivec2 Rounded(Vec2 point) {
    return {ToInt(point.x + 0.5F), ToInt(point.y + 0.5F)};
}

}  // namespace

SurfacePainter::SurfacePainter(Surface& surface, const std::filesystem::path& artFolder, FontFile& font)
    : _surface(surface), _sprites(surface, artFolder), _glyphs(surface, font) {}

void SurfacePainter::PaintFrame(Engine& engine, const Rect& viewport) {
    _canvasToSurface = Affine::Of(viewport.min, 0.0F, viewport.Size() / CanvasSize);
    _sprites.Trim();
    _glyphs.Trim();
    _surface.BeginFrame(Background);
    engine.Draw(*this);
    Flush();
    _surface.EndFrame();
}

void SurfacePainter::DrawMesh(const Sprite& sprite, const Mesh& mesh, const DrawState& state) {
    if (state.tint.a <= 0.0F) {
        return;
    }
    const float scale = SpriteScale(sprite, state) * mesh.magnification;
    const auto& natural = _sprites.Find(sprite.Info(), scale, SpriteTextures::Look::Natural);
    Add(natural.texture.get(), natural.isOpaque, mesh, state, state.tint);
    if (natural.texture && state.flash > 0.0F) {
        const auto& white = _sprites.Find(sprite.Info(), scale, SpriteTextures::Look::Silhouette);
        Add(white.texture.get(), false, mesh, state, Color{}.WithAlpha(state.flash * state.tint.a));
    }
}

float SurfacePainter::SpriteScale(const Sprite& sprite, const DrawState& state) const {
    const bool isLarge = sprite.Size().x * sprite.Size().y > LargeSprite;
    return _canvasToSurface.xAxis.x * (isLarge ? 1.0F : SteadyScale(state.transform));
}

void SurfacePainter::DrawGlyph(char32_t code, Vec2 pen, float size, float outline, const DrawState& state) {
    const float scale = _canvasToSurface.xAxis.x * std::max(SteadyScale(state.transform), 1.0F);
    const GlyphAtlas::Glyph& glyph = _glyphs.Find(code, size * scale, outline);
    _glyphMesh.vertices.clear();
    _glyphMesh.AddQuad({pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.source);
    Add(glyph.texture, false, _glyphMesh, state, state.tint.Towards(Color{}.WithAlpha(state.tint.a), state.flash));
}

void SurfacePainter::Add(const Texture* texture, bool isOpaque, const Mesh& mesh, const DrawState& state, Color tint) {
    const Pixel colour = Premultiplied(tint);
    const Surface::Clip clip{Rounded(_canvasToSurface.Apply(state.clip.min)),
                             Rounded(_canvasToSurface.Apply(state.clip.max))};
    if (texture == nullptr || colour.a == 0 || clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) {
        return;
    }
    const bool blends = !isOpaque || colour.a != 255;
    if (texture != _batch.texture || clip != _batch.clip || blends != _batch.blends) {
        Flush();
        _batch.texture = texture;
        _batch.clip = clip;
        _batch.blends = blends;
    }
    const Affine toSurface = _canvasToSurface * state.transform;
    for (const auto& [position, source] : mesh.vertices) {
        _batch.vertices.push_back({toSurface.Apply(position), source, colour});
    }
}

void SurfacePainter::Flush() {
    if (!_batch.vertices.empty()) {
        _surface.Draw(_batch);
        _batch.vertices.clear();
    }
}

}  // namespace scrapline
