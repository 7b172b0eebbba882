#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"

namespace scrapline {

// The tags that labels understand: <size=70%>, <size=40>, <color=#75F03A>, <sprite name=coin>, <wave> and <b>, which
// changes nothing since the game's one font is bold. A tag lasts until it is closed or the text ends. Whatever is not
// a well-formed tag is shown as it is written.
class Markup {
public:
    // A character or an inline sprite, in the style that the tags before it give it.
    struct Symbol {
        char32_t code = 0;
        // The full name of the sprite; empty for a character.
        std::string sprite;
        float size = 0.0F;
        std::optional<Color> color;
        bool waves = false;
    };

    // Percentages are shares of `fontSize`, however they are nested.
    [[nodiscard]] static std::vector<Symbol> Parse(std::string_view text, float fontSize);
    // Every character as it is written, tags and all.
    [[nodiscard]] static std::vector<Symbol> Verbatim(std::string_view text, float fontSize);
    // The characters alone, without tags and sprites.
    [[nodiscard]] static std::string Strip(std::string_view text);
};

}  // namespace scrapline
