/*
 * Checks number formatting, placeholder patterns, decimal arithmetic and regular expressions
 * against known results. A table file covers patterns across cultures, and the cases written out
 * here cover limits, rounding and refused input. The current culture is shared by the whole
 * process, so the formatting tests set it back before and after each run.
 */
#include "platform/text/Format.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "platform/text/Regex.h"
#include "support/FixtureFile.h"

namespace scrapline {
namespace {

// An empty last piece is lost, as getline reports nothing after a final separator: "a\t" gives
// just "a".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

class FormatTest : public testing::Test {
    void SetUp() override { Culture::SetCurrent("C"); }
    void TearDown() override { Culture::SetCurrent("C"); }
};

TEST_F(FormatTest, MatchesTheTableInEveryCulture) {
    // The first row holds the patterns from its third column on. Each later row holds a culture, a
    // number and the text expected under each pattern.
    const auto rows = Split(FixtureFile("number-formats.tsv"), '\n');
    const auto patterns = Split(rows.at(0), '\t');
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto cells = Split(rows[row], '\t');
        Culture::SetCurrent(cells[0]);
        for (std::size_t column = 2; column < patterns.size(); ++column) {
            EXPECT_EQ(Format(patterns[column], std::stod(cells[1])), cells.at(column)) << rows[row];
        }
    }
}

TEST_F(FormatTest, WritesEachKindOfNumber) {
    EXPECT_EQ(FormatValue(0.65F), "0.65");
    EXPECT_EQ(FormatValue(12345678.0F), "1.234568E+07");
    EXPECT_EQ(FormatValue(0.0001), "0.0001");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(FormatValue(-0.004, "F2"), "0.00");
    // The smallest 64-bit integer has no positive counterpart in its type, so it cannot be
    // formatted by negating it first.
    EXPECT_EQ(FormatValue(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::quiet_NaN(), "N0"), "NaN");
    EXPECT_EQ(FormatValue(-std::numeric_limits<double>::infinity()), "-Infinity");
    Culture::SetCurrent("de_AT.UTF-8");
    // 12970 with three decimals is 12.970; the last zero stays, and the culture supplies the
    // comma.
    EXPECT_EQ(FormatValue(Decimal(12970, 3)), "12,970");
}

TEST_F(FormatTest, FillsPlaceholders) {
    // Doubled braces stand for one. The braces inside the inserted argument are left as text, and
    // a surplus argument is ignored.
    EXPECT_EQ(Format("{1} {{{0}}} {1:00}", "a{0}", 7, "unused"), "7 {a{0}} 07");
    // Widths count characters, not bytes: the two Cyrillic letters take four bytes but still get
    // two spaces. A negative width pads on the right.
    EXPECT_EQ(Format("[{0,4}][{1,-4:F1}]", "да", 2), "[  да][2.0 ]");
}

TEST_F(FormatTest, RefusesPatternsThatDoNotFit) {
    // With a single argument, index 1 is already out of range. Other patterns have numbers too
    // large for an index, width or precision.
    for (const char* pattern :
         {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{99999999999}", "{0,99999999}", "{0:F9999}", "{0:Q}"}) {
        EXPECT_THROW(static_cast<void>(Format(pattern, 1.5)), FormatError) << pattern;
    }
}

TEST(DecimalTest, AddsExactlyAndStopsAtItsLimit) {
    // A sum keeps the longer fraction, as in 13.000. The limit is 2^96 - 1, where addition stays
    // put but parsing refuses a larger number. The last sum has more digits than fit and is
    // rounded.
    const char* const cases[][3] = {
        {"12.970", "0.03", "13.000"},
        {"0.1", "-0.25", "-0.15"},
        {"79228162514264337593543950335", "1", "79228162514264337593543950335"},
        {"7922816251426433759354395033", "0.9999999999999999999999999999", "7922816251426433759354395034"},
    };
    for (const auto& [left, right, sum] : cases) {
        EXPECT_EQ((Decimal::Parse(left).value() + Decimal::Parse(right).value()).ToString(), sum);
    }
    for (const char* text : {"", "-", ".", "1,5", "1.2.3", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
}

TEST(RegexTest, KnowsEveryScriptAndSurvivesDamagedText) {
    EXPECT_THAT(Regex(R"(\b\w+\b)").Matches("Привет, größer… \xFF x_1"),
                testing::ElementsAre("Привет", "größer", "x_1"));
    // The ellipsis takes three bytes but counts once; the dash is not in the set.
    EXPECT_EQ(Regex("[,.…;]").Count("a… b, – c"), 2);
    EXPECT_EQ(Regex("<.*?>").Replace("<b>one</b> two <", ""), "one two <");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

}  // namespace
}  // namespace scrapline
