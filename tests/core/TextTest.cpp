/*
 * Checks how amounts, translation keys, speech bubbles and countdowns become text. Amounts and
 * translations depend on the configuration and on the game's language, so those tests change the
 * configuration first and start a game after that. The bubble timing and the countdown are plain
 * calculations and need no game.
 */
#include <cmath>
#include <string>
#include <utility>

#include "core/text/NumberHelper.h"
#include "core/text/SpeechBubbleTiming.h"
#include "core/text/Translator.h"
#include "core/text/TranslatorManager.h"
#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using TextTest = GameTest;

TEST_F(TextTest, AmountsAreGroupedBelowAMillionAndNamedAboveIt) {
    Configure("/game_data/settings/large_number_names", R"(["million", "billion"])");
    // The entries of large_number_names are translation keys, and the short texts M and B show
    // that they are looked up.
    PatchConfig(R"({"game_data": {"translations": {"en": {"million": "M", "billion": "B"}}}})");
    Start(TutorialDone());
    // Below a million an amount is rounded to a whole number: 1234.5 gives 1 235. Above it, the
    // amount is scaled to its name and keeps at most two decimals: 1234567 / 1e6 gives 1.23.
    // Rounding does not change the name already chosen, so 999999999 reads 1000 M and not 1 B.
    const std::pair<double, std::string> cases[] = {
        {0, "0"},
        {999.4, "999"},
        {999.5, "1,000"},
        {1234.5, "1 235"},
        {-5000, "5 000"},
        {1e6, "1 M"},
        {1234567, "1.23 M"},
        {999999999, "1000 M"},
        {12345678901, "12.35 B"},
        {1e12, "1 billion"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(NumberHelper::ReturnFormattedNumber(amount, 100, false), text) << amount;
    }
    // The last argument asks for the size tag around the name, and the second gives its
    // percentage.
    EXPECT_EQ(NumberHelper::ReturnFormattedNumber(1.5e6, 80, true), "1.5 <size=80%>M</size>");
    EXPECT_FALSE(NumberHelper::FormatNumber(HUGE_VAL).number.empty());
}

// Only the groups of the thousands become plain spaces; a rounded-up 999.5 and the decimals keep the device's marks.
TEST_F(TextTest, AmountsFollowTheDevicesNumberFormat) {
    Configure("/game_data/settings/large_number_names", R"(["million"])");
    for (const auto& [spoken, upToAThousand, thousands, millions] : {std::tuple{"de", "1.000", "1 235", "1,23 million"},
                                                                     {"fr", "1\u00A0000", "1\u00A0235", "1,23 million"},
                                                                     {"es", "1.000", "1 235", "1,23 million"}}) {
        SCOPED_TRACE(spoken);
        // The language is set before Start, so that each round starts a game on a device of that
        // language.
        device.language = spoken;
        Start(TutorialDone());
        EXPECT_EQ(NumberHelper::ReturnFormattedNumber(999.5, 100, false), upToAThousand);
        EXPECT_EQ(NumberHelper::ReturnFormattedNumber(-1234.5, 100, false), thousands);
        EXPECT_EQ(NumberHelper::ReturnFormattedNumber(1234567, 100, false), millions);
    }
}

TEST_F(TextTest, WithoutMagnitudeNamesAnAmountStillReadsTrue) {
    Configure("/game_data/settings/large_number_names", "[]");
    Start(TutorialDone());
    // With no name to use, the amount must still show its magnitude, here as a power of ten.
    EXPECT_EQ(NumberHelper::ReturnFormattedNumber(2.5e9, 100, false), "2.5 E+9");
}

TEST_F(TextTest, AMissingKeyShowsItselfAndAMisfitIsLoggedAndShownUnformatted) {
    PatchConfig(R"({"game_data": {"translations": {"en": {"two": "{0} of {1}"}}}})");
    Start(TutorialDone());
    EXPECT_EQ(Translate("two", 1, 2.5), "1 of 2.5");
    // An unknown key serves as its own text, and its inserts are filled like those of a
    // translation.
    EXPECT_EQ(Translate("no key {0}", 7), "no key 7");
    // The text wants two values and the next call gives one, so the error is announced before that
    // call logs it.
    log.ExpectError("{0} of {1}");
    EXPECT_EQ(Translate("two", 1), "{0} of {1}");

    Saved().currentLanguage = "";
    EXPECT_EQ(Translate("two", 1, 2), "1 of 2");
    // A language without a table does not fall back on the English text: the key itself is shown,
    // and as it has no inserts, the values go unused.
    Saved().currentLanguage = "xx";
    EXPECT_EQ(Translate("two", 1, 2), "two");
}

TEST_F(TextTest, ATranslatorSwapsItsFontForTheLanguageAndBack) {
    Start(TutorialDone());
    TranslatorManager::Instance->_font.push_back({"xx", "Outlined", FontAsset{"Runes"}, FontMaterial{"Carved"}});
    SceneObject& object = Engine::Current().Scene().Spawn("Sign", [](SceneObject& sign) {
        sign.Add<Label>();
        sign.Add<Translator>("hello").wave = true;
    });
    // Without a key the label keeps the text that its scene gave it.
    SceneObject& keyless = Engine::Current().Scene().Spawn("Plate", [](SceneObject& plate) {
        plate.Add<Label>(TextStyle{}, "set in the scene");
        plate.Add<Translator>();
    });
    const Label& label = *object.Find<Label>();
    const Label& keylessLabel = *keyless.Find<Label>();
    EXPECT_EQ(label.Text(), "<wave>hello</wave>");
    // The order matters: the second round shows that returning to English undoes the swap made in
    // the first.
    for (const auto& [language, font] : {std::pair{"xx", "Runes"}, std::pair{"en", "Play-Bold"}}) {
        Saved().currentLanguage = language;
        EventBroker::ExecuteEvent(EventManagerEnum::LANGUAGE_CHANGED);
        EXPECT_EQ(label.style.font.name, font);
        EXPECT_EQ(keylessLabel.style.font.name, font);
        EXPECT_EQ(keylessLabel.Text(), "set in the scene");
    }
}

TEST(SpeechBubbleTiming, CountsWordsPausesAndStressesButNotTags) {
    EXPECT_EQ(SpeechBubbleTiming::CalculateDuration(" "), 4.0F);
    // There are eight words here, three of them in Cyrillic, and the names inside the tags must
    // not add to them.
    EXPECT_EQ(SpeechBubbleTiming::CalculateDuration("<b>Раз</b>, два, три… four five six seven <color=red>eight!"),
              5.25F);
    EXPECT_EQ(SpeechBubbleTiming::CalculateDuration(std::string(30, '!')), 12.0F);
}

TEST(Misc, ACountdownReadsInMinutesAndSeconds) {
    // 125 is 2 * 60 + 5, and the seconds are padded to two digits. With true only the minutes
    // remain, and a negative time reads as zero.
    EXPECT_EQ(Misc::ToTime(125.0F, false), "2:05");
    EXPECT_EQ(Misc::ToTime(125.0F, true), "2");
    EXPECT_EQ(Misc::ToTime(-3.0F, false), "0:00");
}

}  // namespace
}  // namespace scrapline
