#pragma once

#include <string>

#include "platform/engine/Graphic.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// The face that a label is set in, and the named look (outline) that goes with it.
struct FontAsset {
    bool operator==(const FontAsset&) const = default;

    std::string name = "Play-Bold";
};

struct FontMaterial {
    bool operator==(const FontMaterial&) const = default;

    std::string name = "Outlined";
    float outline = 0.1F;  // a share of the text's size
    Color outlineColor = Color::Hex(0x1D1526);
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 28.0F;
    Color color;
    Align align = Align::Centre;
    bool wrap = false;
    float smallest = 14.0F;  // it shrinks down to this to fit its rectangle
    bool markup = true;
    FontAsset font;
    FontMaterial material;
};

// Text in its object's rectangle, centred from top to bottom. Text that would need less than its smallest size still
// stays inside, but no longer `Fits`. A side of 0 sets no limit.
class Label : public Graphic {
public:
    explicit Label(TextStyle style = {}, std::string text = {}) : style(std::move(style)), _text(std::move(text)) {}

    void SetText(std::string_view text);
    [[nodiscard]] const std::string& Text() const { return _text; }
    // Without the markup.
    [[nodiscard]] std::string PlainText() const;

    // These lay the text out, if it has changed.
    [[nodiscard]] bool Fits() const;
    [[nodiscard]] bool HasMissingGlyphs() const;
    [[nodiscard]] float FittedSize() const;
    // The box around the lines, in the object's space.
    [[nodiscard]] Rect TextBounds() const;

    void Draw(Painter& painter, const DrawState& state) const override;

    TextStyle style;

private:
    [[nodiscard]] const TextLayout& Layout() const;
    [[nodiscard]] Vec2 Shift(const TextLayout::Glyph& glyph) const;
    [[nodiscard]] Sprite InlineSprite(const std::string& name) const;
    void DrawOutlines(Painter& painter, DrawState state) const;
    void DrawFills(Painter& painter, const DrawState& state) const;
    void DrawSprites(Painter& painter, DrawState state) const;

    std::string _text;
    mutable std::map<std::string, Sprite> _sprites;
    mutable TextLayout _layout;
    mutable std::optional<TextLayout::Options> _laidOutFor;  // empty when the text has changed since
};

}  // namespace scrapline
