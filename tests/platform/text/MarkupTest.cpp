/*
 * Checks how markup tags turn into styled symbols, which tags are removed from plain text, and how
 * UTF-8 is decoded when bytes are damaged. Both parsers share a rule: input they cannot read must
 * not take its readable neighbours with it.
 */
#include "platform/text/Markup.h"

#include <gmock/gmock.h>

#include "platform/text/Utf8.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

std::vector<float> Sizes(std::string_view text) {
    std::vector<float> sizes;
    for (const Markup::Symbol& symbol : Markup::Parse(text, 20.0F)) {
        sizes.push_back(symbol.size);
    }
    return sizes;
}

TEST(Markup, SizesNestWithoutCompoundingAndNeedNoClosing) {
    // Percentages refer to the base size of 20, not to the enclosing tag: 70% inside 50% gives 14,
    // not 7. Closing returns to the size before.
    EXPECT_THAT(Sizes("a<size=50%>b<size=70%>c</size>d<size=40>e<size=100%>f"), ElementsAre(20, 10, 14, 10, 40, 20));
    // A closing tag with nothing open is ignored.
    EXPECT_THAT(Sizes("</size>a<size=50%>b</size></size>c"), ElementsAre(20, 10, 20));
}

TEST(Markup, ColoursSpritesAndWavesApplyToWhatFollows) {
    const auto symbols = Markup::Parse("<sprite name=coin><color=#75F03A><wave>a</wave></color>b", 20.0F);
    // The sprite is a symbol of its own beside the two letters.
    ASSERT_EQ(symbols.size(), 3U);
    EXPECT_EQ(symbols[0].sprite, "icons/coin");
    EXPECT_EQ(symbols[1].color, Color::Hex(0x75F03A));
    EXPECT_TRUE(symbols[1].waves);
    EXPECT_FALSE(symbols[2].color || symbols[2].waves);
}

TEST(Markup, OnlyWellFormedTagsAreStripped) {
    EXPECT_EQ(Markup::Strip("<b>12</b> <size=70%>млн<sprite name=\"gem\">"), "12 млн");
    // The first bracket begins no tag and stays; the second does.
    EXPECT_EQ(Markup::Strip("1 <<b>2"), "1 <2");
    for (const char* text : {"<", "a < b > c", "<size=70%", "<size=>", "<size=%>", "<size=-4>", "<size=nan>",
                             "<size=99999>", "<color=#12>", "<color=#GGGGGG>", "<sprite name=>", "<>", "<i>"}) {
        EXPECT_EQ(Markup::Strip(text), text);
    }
}

TEST(Utf8, BrokenBytesAreReplacedWithoutSwallowingTheirNeighbours) {
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(U"aé€😀")), U"aé€😀");
    // A broken sequence costs one replacement per byte, and the "z" after the lone lead byte
    // survives.
    EXPECT_EQ(Utf8::Decode("\xD0z\x80\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
    // An overlong form, a surrogate, a code above U+10FFFF and a byte that UTF-8 never uses.
    for (const std::string_view bytes : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(bytes), std::u32string(bytes.size(), Utf8::Replacement));
    }
}

}  // namespace
}  // namespace scrapline
