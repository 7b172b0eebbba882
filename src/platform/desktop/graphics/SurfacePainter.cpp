#include "platform/desktop/graphics/SurfacePainter.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

constexpr Pixel Background{.b = 0x26, .g = 0x15, .r = 0x1D, .a = 0xFF};
// A sprite of this many pixels would stall the game by loading in more detail when it is enlarged.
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
        return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * alpha * 255.0F));
    };
    return {channel(color.b), channel(color.g), channel(color.r), channel(1.0F)};
}

enum class Sight { Seen, Near, Away };

Rect BoundsOf(const Affine& transform, const Rect& local) {
    const std::array corners{transform.Apply(local.min), transform.Apply({local.max.x, local.min.y}),
                             transform.Apply(local.max), transform.Apply({local.min.x, local.max.y})};
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

// Where something with these bounds is, against a clip; both are on the canvas.
Sight SightOf(const Rect& bounds, const Rect& clip) {
    const auto isOutside = [&bounds](const Rect& area) {
        return bounds.max.x <= area.min.x || bounds.min.x >= area.max.x || bounds.max.y <= area.min.y ||
               bounds.min.y >= area.max.y;
    };
    if (!isOutside(clip)) {
        return Sight::Seen;
    }
    return isOutside({clip.min - CanvasSize, clip.max + CanvasSize}) ? Sight::Away : Sight::Near;
}

glm::ivec2 Rounded(Vec2 point) {
    return {ToInt(point.x + 0.5F), ToInt(point.y + 0.5F)};
}

// Panels and shades are mostly plain middle, which costs a software driver a fraction as much without its texture.
// For a small triangle, breaking the batch would cost more than that saves.
bool IsWorthFilling(std::span<const Mesh::Vertex> triangle, const Rect& plain) {
    constexpr float SmallestArea = 8000.0F;
    const Vec2 a = triangle[1].position - triangle[0].position;
    const Vec2 b = triangle[2].position - triangle[0].position;
    return std::abs(a.x * b.y - a.y * b.x) / 2.0F > SmallestArea &&
           std::ranges::all_of(triangle,
                               [&plain](const Mesh::Vertex& corner) { return plain.Contains(corner.source); });
}

}  // namespace

SurfacePainter::SurfacePainter(Surface& surface, const std::filesystem::path& artFolder, FontFile& font)
    : _surface(surface), _sprites(surface, artFolder), _glyphs(surface, font) {}

void SurfacePainter::PaintFrame(Engine& engine, const Rect& viewport) {
    _canvasToSurface = Affine::Of(viewport.min, 0.0F, viewport.Size() / CanvasSize);
    _sprites.Trim();
    _glyphs.Trim();
    engine.Draw(*this);
    // A flash needs its picture's silhouette, which is only looked for once the picture is there.
    while (_sprites.IsAnyMissing()) {
        _sprites.LoadMissing();
        Clear();
        engine.Draw(*this);
    }
    DrawBatches();
}

void SurfacePainter::DrawMesh(const Sprite& sprite, const Mesh& mesh, const DrawState& state) {
    if (state.tint.a <= 0.0F || mesh.vertices.empty()) {
        return;
    }
    const float scale = SpriteScale(sprite, mesh, state);
    Rect bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    // What lies outside its clip is not drawn; what lies near it may soon be scrolled or slid in.
    if (const Sight sight = SightOf(BoundsOf(state.transform, bounds), state.clip); sight != Sight::Seen) {
        if (sight == Sight::Near) {
            _sprites.Prefetch(sprite.Info(), scale, SpriteTextures::Look::Natural);
        }
        return;
    }
    // Nobody misses a frame of a fade or of a flash, so a dialog's pictures load while it comes in and not all at once.
    const auto& natural = _sprites.Find(sprite.Info(), scale, SpriteTextures::Look::Natural, state.tint.a < 1.0F);
    AddSprite(natural, mesh, state, Premultiplied(state.tint));
    if (natural.texture && state.flash > 0.0F) {
        const auto& white = _sprites.Find(sprite.Info(), scale, SpriteTextures::Look::Silhouette, true);
        AddSprite(white, mesh, state, Premultiplied(Color{}.WithAlpha(state.flash * state.tint.a)));
    }
}

float SurfacePainter::SpriteScale(const Sprite& sprite, const Mesh& mesh, const DrawState& state) const {
    const bool isLarge = sprite.Size().x * sprite.Size().y >= LargeSprite;
    return _canvasToSurface.xAxis.x * (isLarge ? 1.0F : SteadyScale(state.transform) * mesh.magnification);
}

void SurfacePainter::DrawGlyph(char32_t code, Vec2 pen, float size, float outline, const DrawState& state) {
    // Wide enough for any glyph with its outline.
    const float reach = 2.0F * size;
    if (SightOf(BoundsOf(state.transform, {pen - reach, pen + reach}), state.clip) != Sight::Seen) {
        return;
    }
    const float scale = _canvasToSurface.xAxis.x * std::max(SteadyScale(state.transform), 1.0F);
    const GlyphAtlas::Glyph& glyph = _glyphs.Find(code, size * scale, outline);
    if (glyph.texture == nullptr) {
        return;
    }
    _glyphMesh.vertices.clear();
    _glyphMesh.AddQuad({pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.source);
    const Color tint = state.tint.Towards(Color{}.WithAlpha(state.tint.a), state.flash);
    Add(glyph.texture, false, _glyphMesh.vertices, state, Premultiplied(tint));
}

void SurfacePainter::AddSprite(const SpriteTextures::Entry& sprite, const Mesh& mesh, const DrawState& state,
                               Pixel tint) {
    if (!sprite.texture) {
        return;
    }
    for (auto first = mesh.vertices.begin(); first != mesh.vertices.end(); first += 3) {
        const std::span triangle(first, 3);
        if (sprite.plain && IsWorthFilling(triangle, sprite.plain->source)) {
            Add(nullptr, true, triangle, state, sprite.plain->colour.Tinted(tint));
        } else {
            Add(sprite.texture.get(), sprite.isOpaque, triangle, state, tint);
        }
    }
}

void SurfacePainter::Add(const Texture* texture, bool isOpaque, std::span<const Mesh::Vertex> vertices,
                         const DrawState& state, Pixel tint) {
    const Surface::Clip clip{Rounded(_canvasToSurface.Apply(state.clip.min)),
                             Rounded(_canvasToSurface.Apply(state.clip.max))};
    if (tint.a == 0 || clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) {
        return;
    }
    const bool blends = !isOpaque || tint.a != 255;
    if (_batches.empty() || texture != _batches.back().texture || clip != _batches.back().clip ||
        blends != _batches.back().blends) {
        _batches.push_back({.texture = texture, .clip = clip, .blends = blends, .first = _vertices.size()});
    }
    const Affine toSurface = _canvasToSurface * state.transform;
    for (const auto& [position, source] : vertices) {
        _vertices.push_back({toSurface.Apply(position), source, tint});
    }
}

void SurfacePainter::DrawBatches() {
    _surface.BeginFrame(Background);
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        const std::size_t end = index + 1 < _batches.size() ? _batches[index + 1].first : _vertices.size();
        _surface.Draw({.texture = batch.texture,
                       .clip = batch.clip,
                       .blends = batch.blends,
                       .vertices = std::span(_vertices).subspan(batch.first, end - batch.first)});
    }
    _surface.EndFrame();
    Clear();
}

void SurfacePainter::Clear() {
    _batches.clear();
    _vertices.clear();
}

}  // namespace scrapline
