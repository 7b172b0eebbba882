#pragma once

namespace scrapline {

// The measurements of the game's font, as shares of the font size.
class Typeface {
public:
    virtual ~Typeface() = default;

    [[nodiscard]] virtual bool HasGlyph(char32_t code) = 0;
    [[nodiscard]] virtual float Advance(char32_t code) = 0;
    [[nodiscard]] virtual float Kerning(char32_t left, char32_t right) = 0;
};

}  // namespace scrapline
