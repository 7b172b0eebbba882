/*
 * Turns marked-up text into a flat list of symbols, each with its whole style, so that layout
 * needs no knowledge of tags. The parser walks the text once: at a '<' it tries to apply a tag,
 * and where that fails it takes one character and goes on behind it. Open sizes and colours are
 * stacks whose tops style the next symbol, while the wave is a plain flag. Strip runs the same
 * parser and drops the sprites; Verbatim goes round it.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "platform/text/Utf8.h"

namespace scrapline {
namespace {

// In bytes, with both brackets, so at most 62 lie between them. It also bounds the search for '>'
// that every '<' starts.
constexpr std::size_t LongestTag = 64;
constexpr float LargestSizeValue = 1000.0F;
constexpr std::string_view SpriteFolder = "icons/";

// Leaves the text as it was when the prefix is missing, so that Apply can try one prefix after
// another.
bool Skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// The size is tested first because front() and back() need a character, and because a lone quote
// would pass as both ends of a pair.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// from_chars stops at the first character that it can't use, so "40px" is refused by the
// comparison with the end. An empty text is an error. The format is a chars_format for a float and
// the base for an integer.
template <class Number, class Format>
bool ReadWhole(std::string_view text, Number& number, Format format) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
    return error == std::errc{} && end == text.data() + text.size();
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<Markup::Symbol> Parse(std::string_view text) {
        // Enough for any text, as a symbol uses up at least one byte.
        _symbols.reserve(text.size());
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
            if (end != text.npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Takes the '<' alone, so a tag right behind it still counts: "<<b>" first fails
                // as the tag "<b", shows one '<', and then applies "<b>".
                Add(Utf8::TakeFirst(text), {});
            }
        }
        return std::move(_symbols);
    }

private:
    bool Apply(std::string_view tag) {
        if (Skip(tag, "size=")) {
            return OpenSize(Unquoted(tag));
        }
        if (Skip(tag, "color=")) {
            return OpenColor(Unquoted(tag));
        }
        if (Skip(tag, "sprite name=")) {
            return AddSprite(Unquoted(tag));
        }
        if (tag == "/size") {
            return Close(_sizes);
        }
        if (tag == "/color") {
            return Close(_colors);
        }
        if (tag == "wave" || tag == "/wave") {
            // A flag and not a stack: one "/wave" ends the wave however often it was opened.
            _waves = tag == "wave";
            return true;
        }
        return tag == "b" || tag == "/b";
    }

    bool OpenSize(std::string_view value) {
        const bool relative = value.ends_with('%');
        value.remove_suffix(relative ? 1 : 0);
        float number = 0.0F;
        // from_chars also reads "nan" and "inf". The range is written as a negated "inside" so
        // that not-a-number, which fails every comparison, is refused too. The limit holds for the
        // number as written, before a percentage is applied.
        if (!ReadWhole(value, number, std::chars_format::fixed) || !(number >= 0.0F && number <= LargestSizeValue)) {
            return false;
        }
        _sizes.push_back(relative ? _fontSize * number / 100.0F : number);
        return true;
    }

    bool OpenColor(std::string_view value) {
        std::uint32_t number = 0;
        // The exact digit count keeps the value within 32 bits.
        if (!Skip(value, "#") || (value.size() != 6 && value.size() != 8) || !ReadWhole(value, number, 16)) {
            return false;
        }
        // Eight digits end in the opacity: "75F03A80" gives the colour 75F03A and 128 / 255, about
        // 0.5.
        _colors.push_back(value.size() == 6 ? Color::Hex(number)
                                            : Color::Hex(number >> 8U, static_cast<float>(number & 0xFFU) / 255.0F));
        return true;
    }

    bool AddSprite(std::string_view name) {
        // With a '<' in the name, the '>' that was found belongs to a later tag. Refusing shows
        // this '<' as text and lets that tag be read in its turn.
        if (name.empty() || name.find('<') != name.npos) {
            return false;
        }
        Add(0, std::string(SpriteFolder).append(name));
        return true;
    }

    // A closing tag with nothing open still counts as a tag, so it vanishes and isn't shown.
    template <class Value>
    static bool Close(std::vector<Value>& open) {
        if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }

    void Add(char32_t code, std::string sprite) {
        // Copies the style of this moment, so closing a tag later leaves earlier symbols alone. A
        // sprite comes with code 0.
        _symbols.push_back({code, std::move(sprite), _sizes.empty() ? _fontSize : _sizes.back(),
                            _colors.empty() ? std::nullopt : std::optional(_colors.back()), _waves});
    }

    float _fontSize;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    bool _waves = false;
    std::vector<Markup::Symbol> _symbols;
};

}  // namespace

std::vector<Markup::Symbol> Markup::Parse(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

std::vector<Markup::Symbol> Markup::Verbatim(std::string_view text, float fontSize) {
    std::vector<Symbol> symbols;
    for (const char32_t code : Utf8::Decode(text)) {
        symbols.push_back({.code = code, .size = fontSize});
    }
    return symbols;
}

std::string Markup::Strip(std::string_view text) {
    std::u32string characters;
    for (const Symbol& symbol : Parse(text, 1.0F)) {
        if (symbol.sprite.empty()) {
            characters += symbol.code;
        }
    }
    return Utf8::Encode(characters);
}

}  // namespace scrapline
