/*
 * Reads the labels on show to check that the game speaks the player's language, both when the save
 * starts in German and when English is picked while playing. The tests drive the real dialogs by
 * label name. TextsOnShow takes a snapshot of the labels, and comparing snapshots from before the
 * pick, after it and after a restart shows what changed and what was kept.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/Shortcuts.h"
#include "drive/Screen.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using PlayerLanguageTest = GameTest;

// These were written in English whatever the language.
TEST_F(PlayerLanguageTest, TheShopTheDroneAndTheHardResetSpeakGerman) {
    PatchConfig(R"({"game_data": {"settings": {"show_drone_on_enemy": 2, "watch_ads_for_companion_unlock": 3}}})");
    SaveData save = TutorialDone();
    save.currentLanguage = "de-DE";
    save.level = save.curLevel = 1;
    save.shopEnabled = true;
    save.prestigeAmount = 41.0;
    Start(save);

    Press("RightColumn/Shop");
    Wait(0.3);
    EXPECT_THAT(TextOf("Conversion/Balance"), StartsWith("Du hast 41"));
    Press("ShopDialog/Panel/Close");
    Wait(0.3);

    Press("RightColumn/Drone");
    Wait(0.3);
    EXPECT_EQ(TextOf("DroneDialog/Panel/Buy"), "0/3 Videos zum Freischalten");
    Press("DroneDialog/Panel/Close");
    Wait(0.3);

    Press("TopBar/Settings");
    Wait(0.3);
    Press("Footer/HardReset");
    Wait(0.7);
    EXPECT_THAT(TextOf("ConfirmationDialog/Panel/Description"), HasSubstr("Die Kleidung legst du ab"));
    EXPECT_EQ(TextOf("ConfirmationDialog/Panel/Yes"), "ja");
    EXPECT_EQ(TextOf("ConfirmationDialog/Panel/No"), "nein");
    // Refusing must leave the progress alone, which the saved level shows below.
    Press("ConfirmationDialog/Panel/No");
    Wait(0.3);
    EXPECT_EQ(Saved().level, 1);
}

// What the player reads, label by label. The rage button counts on by itself.
std::map<std::string, std::string> TextsOnShow() {
    // Keyed by label name, so two snapshots can be matched label by label even when different
    // labels are on show.
    std::map<std::string, std::string> texts;
    for (const auto& [name, text] : Screen::Look().labels) {
        if (!name.ends_with("Rage/Hold/Face/Text")) {
            texts[name] = text;
        }
    }
    return texts;
}

// A player whose device spoke German picks English in the settings, tap by tap.
TEST_F(PlayerLanguageTest, EnglishPickedInTheSettingsIsSpokenAtOnceAndAfterARestart) {
    SaveData save = TutorialDone();
    save.currentLanguage = "de-DE";
    // The saved level counts from zero and the panel from one, so 4 is read as "Lvl 5" further
    // down.
    save.level = save.curLevel = 4;
    // A sum in the millions is shortened with a word that differs by language: "Mio" in German,
    // "M" in English.
    save.softAmount = 1.5e6;
    save.weaponDamage = 1e9;
    Start(save);
    Tap({360.0F, 800.0F});
    Wait(1.0);
    ASSERT_THAT(TextOf("Hint"), StartsWith("Noch "));
    Press("TopBar/Settings");
    Wait(0.3);
    EXPECT_EQ(TextOf("Language/Choice"), "Deutsch");
    EXPECT_THAT(TextOf("TopBar/Coins"), HasSubstr("Mio"));
    // Taken before the language list opens, and the English one after it has closed, so both show
    // the same screen and differ mainly in language.
    const std::map<std::string, std::string> german = TextsOnShow();

    Press("Language/Choice");
    ASSERT_EQ(TextOf("LanguageList/Lines/Option0"), "English");
    EXPECT_EQ(TextOf("LanguageList/Lines/Option5"), "Русский");
    Press("LanguageList/Lines/Option0/Pick");
    EXPECT_FALSE(IsVisible("LanguageList"));
    const std::map<std::string, std::string> english = TextsOnShow();
    EXPECT_EQ(TextOf("Language/Choice"), "English");
    EXPECT_EQ(TextOf("SettingsDialog/Panel/Header"), "Settings");
    EXPECT_THAT(TextOf("Prestige/Description"), StartsWith("Start over from level 1"));
    EXPECT_EQ(TextOf("Prestige/Locked"), "Opens at Trading level 20");
    EXPECT_EQ(TextOf("TopBar/Coins"), "1.5 M");
    EXPECT_EQ(TextOf("EnemyPanel/Level"), "Lvl 5");
    EXPECT_THAT(TextOf("Hint"), StartsWith("Defeat "));
    EXPECT_EQ(TextOf("BottomBar/Forge"), "Forge");
    std::size_t changed = 0;
    for (const auto& [name, text] : english) {
        // Only labels found in both snapshots count, and contains has to come first because at
        // throws on a missing name. Numbers and names that read alike in both languages add
        // nothing, hence a minimum rather than an exact count.
        changed += german.contains(name) && german.at(name) != text ? 1 : 0;
    }
    EXPECT_GT(changed, 10U);

    // Killed, so the choice must have been saved as it was made.
    Kill();
    // No save is passed in here, so the game has to come up with what it stored before it was
    // killed.
    Start();
    EXPECT_EQ(TextOf("TopBar/Coins"), "1.5 M");
    Press("TopBar/Settings");
    Wait(0.3);
    std::map<std::string, std::string> restarted = TextsOnShow();
    // The hint follows the state of the fight, which starts afresh here, so its text need not
    // match the earlier one.
    std::erase_if(restarted, [](const auto& entry) { return entry.first.find("Hint") != std::string::npos; });
    for (const auto& [name, text] : restarted) {
        // A label that was not there before the restart is compared with the placeholder and fails
        // under its own name. Labels that are missing after the restart are not noticed by this
        // loop.
        EXPECT_EQ(english.contains(name) ? english.at(name) : "(not on show)", text) << name;
    }
    Press("SettingsDialog/Panel/Close");
    Wait(0.3);
    Press("BottomBar/Upgrades");
    Press("SoldierTab");
    EXPECT_EQ(TextOf("Trading/Name"), "Trading");
}

// He was saying it in German when the player picked English: he finishes the line in English.
TEST_F(PlayerLanguageTest, TheSoldiersLineFollowsThePick) {
    // Equal shortest and longest times leave no spread in when the bubble comes, and a single
    // entry in the speech list fixes which line is spoken first.
    PatchConfig(R"({"game_data": {"settings": {"bubble_min_time": 1, "bubble_max_time": 1},
                                  "speech": [["speech.orders.1", "speech.orders.2"]]}})");
    SaveData save = TutorialDone();
    save.currentLanguage = "de-DE";
    Start(save);
    constexpr std::string_view bubble = "Soldier/Figure/Bubble/Speech/Body/Text";
    ASSERT_TRUE(WaitUntil([bubble] { return IsVisible(bubble); }));
    EXPECT_EQ(TextOf(bubble), "Mein Befehl: diese Straße halten.");

    Press("TopBar/Settings");
    Wait(0.3);
    Press("Language/Choice");
    Press("LanguageList/Lines/Option0/Pick");
    // The bubble must still be the one that was up before the pick; if it had gone, the text below
    // could belong to a new line and prove nothing.
    ASSERT_TRUE(IsVisible(bubble));
    EXPECT_EQ(TextOf(bubble), "My orders were to hold this street.");
}

}  // namespace
}  // namespace scrapline
