/*
 * Converts between UTF-8 bytes and code points, putting `Replacement` where the input is damaged
 * instead of failing. LengthOf serves both ways: it exposes wrongly encoded sequences when reading
 * and picks the lead byte when writing.
 */
#include "platform/text/Utf8.h"

#include <array>
#include <bit>

namespace scrapline {
namespace {

constexpr unsigned BitsPerFollower = 6;
constexpr unsigned FollowerMask = 0x3F;
constexpr unsigned FollowerMark = 0x80;

// The bytes that a character takes, or 0 for a number that is no character.
std::size_t LengthOf(char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return 1U + (code >= 0x80 ? 1U : 0U) + (code >= 0x800 ? 1U : 0U) + (code >= 0x10000 ? 1U : 0U);
}

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Removed before any check, so that each early return below has used up just this byte.
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, one for a stray follower, two to four
    // for a lead byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return Replacement;
    }

    // E2 82 AC has length 3: the lead leaves 2, the followers make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (const char follower : text.substr(0, length - 1)) {
        const auto byte = static_cast<unsigned char>(follower);
        if ((byte & ~FollowerMask) != FollowerMark) {
            return Replacement;
        }
        code = code << BitsPerFollower | (byte & FollowerMask);
    }
    // Refuses surrogates, numbers past the last character, and overlong forms: C0 80 gives 0,
    // which takes one byte and not two.
    if (LengthOf(code) != length) {
        return Replacement;
    }
    text.remove_prefix(length - 1);
    return code;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> LeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Also keeps the subtraction below from wrapping, as `Replacement` has a length of 3.
        const char32_t code = LengthOf(character) == 0 ? Replacement : character;
        std::size_t followers = LengthOf(code) - 1;
        text += static_cast<char>(LeadMarks[followers] | code >> (followers * BitsPerFollower));
        while (followers-- > 0) {
            text += static_cast<char>(FollowerMark | (code >> (followers * BitsPerFollower) & FollowerMask));
        }
    }
    return text;
}

}  // namespace scrapline
