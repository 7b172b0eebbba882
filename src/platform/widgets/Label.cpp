/*
 * Lays text out when it is first needed and draws the result in passes: outlines, fills, sprites.
 * Layout compares the present options with those of the last layout, so changes of style or size
 * are noticed without being announced. Draw gets the bounds first, which brings `_layout` up to
 * date; Shift and the passes read `_layout` directly and depend on that order.
 */
#include "platform/widgets/Label.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/Graphics.h"
#include "platform/services/Painter.h"

namespace scrapline {
namespace {

// Height and length are shares of the text's size.
constexpr float WaveHeight = 0.1F;
constexpr float WaveLength = 6.0F;
constexpr double WaveSeconds = 1.2;

float ShareOfWidth(Align align) {
    return align == Align::Centre ? 0.5F : (align == Align::Right ? 1.0F : 0.0F);
}

}  // namespace

void Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        // The options don't contain the text, so Layout would not notice the change by itself.
        _laidOutFor.reset();
    }
}

std::string Label::PlainText() const {
    return style.markup ? Markup::Strip(_text) : _text;
}

bool Label::Fits() const {
    return Layout().fits;
}

bool Label::HasMissingGlyphs() const {
    return Layout().hasMissingGlyph;
}

float Label::FittedSize() const {
    return style.size * Layout().scale;
}

Rect Label::TextBounds() const {
    const Vec2 corner = Object().LocalRect().min;
    // The layout counts from the top left corner of its box, so the object's own corner is added.
    return {corner + Layout().bounds.min, corner + Layout().bounds.max};
}

const TextLayout& Label::Layout() const {
    const TextLayout::Options options{.fontSize = style.size,
                                      .minFontSize = style.smallest,
                                      .box = Object().size,
                                      .alignment = {ShareOfWidth(style.align), 0.5F},
                                      .wraps = style.wrap,
                                      .markup = style.markup};
    if (_laidOutFor != options) {
        _laidOutFor = options;
        _layout = TextLayout::Of(_text, options, Platform().graphics.Font());
    }
    return _layout;
}

void Label::Draw(Painter& painter, const DrawState& state) const {
    const Rect lines = TextBounds();
    // Ink may leave the lines' bounds through outlines and the wave, so one text size is added on
    // every side before the label is skipped as out of view.
    const Rect reach{lines.min - style.size, lines.max + style.size};
    if (state.transform.Apply(reach).Intersection(state.clip).IsEmpty()) {
        return;
    }
    // All outlines come first, so that none covers the fill of its neighbour.
    if (style.material.outline > 0.0F) {
        DrawOutlines(painter, state);
    }
    DrawFills(painter, state);
    DrawSprites(painter, state);
}

// From the layout's space to the object's, with the glyph's ride on the wave.
Vec2 Label::Shift(const TextLayout::Glyph& glyph) const {
    Vec2 shift = Object().LocalRect().min;
    if (glyph.symbol.waves) {
        // The size of the whole text, not of the glyph, so that glyphs of different sizes ride one
        // wave. At 40 it repeats every 240 units and swings 4 up and down.
        const float size = style.size * _layout.scale;
        // The remainder is taken in double, before the cast: a float would lose the fraction as
        // the time grows. Subtracting the pen's position makes the wave travel to the right.
        const float turns =
            static_cast<float>(std::fmod(Time::Real() / WaveSeconds, 1.0)) - glyph.pen.x / (size * WaveLength);
        shift.y -= std::sin(turns * 2.0F * std::numbers::pi_v<float>) * size * WaveHeight;
    }
    return shift;
}

void Label::DrawOutlines(Painter& painter, DrawState state) const {
    // A fading outline shows through the fill above it, so it fades the faster of the two.
    const float alpha = state.tint.a * style.color.a;
    // At half opacity the outline is down to a quarter.
    state.tint = state.tint.WithAlpha(alpha * alpha) * style.material.outlineColor;
    for (const TextLayout::Glyph& glyph : _layout.glyphs) {
        if (glyph.symbol.sprite.empty()) {
            painter.DrawGlyph(glyph.symbol.code, glyph.pen + Shift(glyph), glyph.symbol.size, style.material.outline,
                              state);
        }
    }
}

void Label::DrawFills(Painter& painter, const DrawState& state) const {
    DrawState coloured = state;
    for (const TextLayout::Glyph& glyph : _layout.glyphs) {
        if (const Markup::Symbol& symbol = glyph.symbol; symbol.sprite.empty()) {
            // A colour from a tag replaces that of the style but is still multiplied by its
            // opacity, so fading the style fades the whole text.
            const Color own = symbol.color ? symbol.color->WithAlpha(symbol.color->a * style.color.a) : style.color;
            coloured.tint = state.tint * own;
            painter.DrawGlyph(symbol.code, glyph.pen + Shift(glyph), symbol.size, 0.0F, coloured);
        }
    }
}

void Label::DrawSprites(Painter& painter, DrawState state) const {
    // Sprites take over the opacity of the tint and the style, but not their colours.
    state.tint = Color{}.WithAlpha(state.tint.a * style.color.a);
    for (const TextLayout::Glyph& glyph : _layout.glyphs) {
        // A sprite that tests false is passed over, though the layout has kept its space.
        if (const Sprite sprite = glyph.symbol.sprite.empty() ? Sprite() : InlineSprite(glyph.symbol.sprite)) {
            const Rect box = Mesh::FitInside(glyph.SpriteBox(), sprite.Size());
            painter.DrawSprite(sprite, {box.min + Shift(glyph), box.max + Shift(glyph)}, state);
        }
    }
}

// Remembered, so that a name that the index lacks is logged once and not in every frame.
Sprite Label::InlineSprite(const std::string& name) const {
    // try_emplace makes a Sprite from the name only when the name is new; after that the stored
    // one is returned, found or not.
    return _sprites.try_emplace(name, name).first->second;
}

}  // namespace scrapline
