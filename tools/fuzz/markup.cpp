// Any text can be laid out in any box, and lands at real positions. The input's first bytes choose the box.
//
// sources: src/platform/text/Markup.cpp src/platform/text/TextLayout.cpp src/platform/text/Utf8.cpp
// sources: src/platform/engine/Geometry.cpp

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/text/TextLayout.h"

namespace scrapline {
namespace {

// Narrow, wide and zero-width letters, some of which pull their neighbours closer.
class UnevenTypeface : public Typeface {
    bool HasGlyph(char32_t code) override { return code < 0x500; }
    float Advance(char32_t code) override { return static_cast<float>(code % 5) / 4.0F; }
    float Kerning(char32_t left, char32_t right) override { return (left + right) % 7 == 0 ? -0.1F : 0.0F; }
};

struct Choices {
    [[nodiscard]] TextLayout::Options ToOptions() const {
        return {.fontSize = static_cast<float>(fontSize),
                .minFontSize = static_cast<float>(minFontSize),
                .box = Vec2(width, height) * 4.0F,
                .wraps = (flags & 1) != 0,
                .markup = (flags & 2) != 0};
    }

    unsigned char fontSize;
    unsigned char minFontSize;
    unsigned char width;
    unsigned char height;
    unsigned char flags;
};

bool IsPlaced(const TextLayout::Glyph& glyph) {
    return std::isfinite(glyph.pen.x) && std::isfinite(glyph.pen.y) && std::isfinite(glyph.symbol.size);
}

}  // namespace
}  // namespace scrapline

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace scrapline;
    Choices choices{};
    if (size < sizeof choices) {
        return 0;
    }
    std::copy_n(data, sizeof choices, reinterpret_cast<char*>(&choices));
    const std::string_view text(data + sizeof choices, size - sizeof choices);
    static_cast<void>(Markup::Strip(text));
    UnevenTypeface typeface;
    if (!std::ranges::all_of(TextLayout::Of(text, choices.ToOptions(), typeface).glyphs, IsPlaced)) {
        std::abort();
    }
    return 0;
}
