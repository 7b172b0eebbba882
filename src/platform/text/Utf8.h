#pragma once

#include <string>
#include <string_view>

namespace scrapline {

class Utf8 {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    // Removes the first character from a text that is not empty. A byte that begins no valid sequence is removed
    // alone, and gives `Replacement`.
    static char32_t TakeFirst(std::string_view& text);

    [[nodiscard]] static std::u32string Decode(std::string_view text);
    [[nodiscard]] static std::string Encode(std::u32string_view characters);
};

}  // namespace scrapline
