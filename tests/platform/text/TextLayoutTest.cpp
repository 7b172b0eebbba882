/*
 * Checks line breaking, alignment, shrinking and missing glyphs with a typeface of even widths, so
 * that expected positions can be worked out by hand. Each test lays out a text in a box given in
 * pixels and then reads the finished glyphs, bounds and flags.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace scrapline {
namespace {

// At size 20 every character is 10 pixels wide.
class EvenTypeface : public Typeface {
    // Only ASCII has glyphs, which makes other characters count as missing unless the layout
    // excuses them.
    bool HasGlyph(char32_t code) override { return code < 0x80; }
    float Advance(char32_t) override { return 0.5F; }
    float Kerning(char32_t, char32_t) override { return 0.0F; }
};

// The smallest size defaults to the full size, so text shrinks only in tests that pass a lower
// one.
TextLayout Lay(std::string_view text, Vec2 box, bool wraps, float minSize = 20.0F, Vec2 alignment = Vec2{0.0F}) {
    EvenTypeface typeface;
    return TextLayout::Of(text, {20.0F, minSize, box, alignment, wraps}, typeface);
}

// Marks a new line wherever the pen changes height. Spaces do not show up, and an empty line
// leaves no mark of its own.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
        if (index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) {
            text += U'|';
        }
        text += layout.glyphs[index].symbol.code;
    }
    return Utf8::Encode(text);
}

TEST(TextLayout, LinesBreakWhereAReaderExpects) {
    // The box holds five characters. A no-break space keeps "1 000" together, a hyphen between
    // letters stays on the upper line, and a minus moves down with its number.
    const std::pair<const char*, const char*> cases[] = {
        {"ab cd ef", "abcd|ef"},      {"abcde   fg", "abcde|fg"},   {"a\nb", "a|b"},
        {"ab 1\u00A0000", "ab|1000"}, {"ab 1\u202F000", "ab|1000"}, {"abc-def", "abc-|def"},
        {"abc -123", "abc|-123"},     {"abcdefg", "abcde|fg"},      {"ab 1 000", "ab|1000"}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(Lay(text, {50, 100}, true)), lines) << text;
    }
    // A word that had to be cut counts as not fitting, even though its pieces lie inside the box.
    EXPECT_FALSE(Lay("abcdefg", {50, 100}, true).fits);
    EXPECT_EQ(Lay("a\n\nb", {50, 100}, true).lineCount, 3);
}

TEST(TextLayout, EachLineIsAlignedWithoutItsTrailingSpaces) {
    const TextLayout layout = Lay("abcd  ef ", {50, 100}, true, 20.0F, {1.0F, 0.5F});
    // "abcd" is 40 wide and ends at the right edge of 50, so it starts at 10; "ef" starts at 50 -
    // 20 = 30.
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 10.0F);
    EXPECT_FLOAT_EQ(layout.glyphs[4].pen.x, 30.0F);
    EXPECT_FLOAT_EQ(layout.bounds.Centre().y, 50.0F);
}

TEST(TextLayout, ShrinksEverySizeJustEnoughAndRatherThanCutAWord) {
    // Four letters of 10 and two of 20 make 80 pixels. To fit 60 as one word, both sizes shrink by
    // 0.75, to 15 and 30.
    const TextLayout layout = Lay("abcd<size=40>ef", {60, 100}, true, 10.0F);
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.glyphs.front().symbol.size, 15.0F, 0.2F);
    EXPECT_NEAR(layout.glyphs.back().symbol.size, 30.0F, 0.4F);
    EXPECT_EQ(Lay("abcdef", {60, 20}, false, 10.0F).scale, 1.0F);
    // Height alone can force shrinking too, without wrapping.
    EXPECT_NEAR(Lay("a\nb", {60, 30}, false, 10.0F).scale, 0.7F, 0.01F);
}

TEST(TextLayout, TextThatNeedsLessThanTheSmallestSizeStaysInsideButDoesNotFit) {
    // Ten letters need 50 pixels even at the smallest size of 10.
    const TextLayout layout = Lay("abcdefghij", {30, 100}, false, 10.0F);
    EXPECT_FALSE(layout.fits);
    EXPECT_LE(layout.bounds.max.x, 30.01F);
}

TEST(TextLayout, ReportsMissingGlyphsButNotSpaces) {
    EXPECT_TRUE(Lay("a\u4E2D", {0, 0}, true).hasMissingGlyph);
    // These spaces have no glyph in the typeface either, yet they are not reported.
    EXPECT_FALSE(Lay("1\u00A0000\u202F<sprite name=coin>\n", {0, 0}, true).hasMissingGlyph);
}

}  // namespace
}  // namespace scrapline
