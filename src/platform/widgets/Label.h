#pragma once

#include <string>

#include "platform/engine/Graphic.h"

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

// Text in its object's rectangle, centred from top to bottom.
class Label : public Graphic {
public:
    explicit Label(TextStyle style = {}, std::string text = {}) : style(std::move(style)), _text(std::move(text)) {}

    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] const std::string& Text() const { return _text; }
    // Without the markup.
    [[nodiscard]] std::string PlainText() const;

    // These lay the text out, if it has changed.
    [[nodiscard]] bool Fits() const;
    [[nodiscard]] bool HasMissingGlyphs() const;
    [[nodiscard]] float FittedSize() const;

    void Draw(Painter& painter, const DrawState& state) const override;

    TextStyle style;

private:
    std::string _text;
};

}  // namespace scrapline
