#include <gmock/gmock.h>

#include "data/Shortcuts.h"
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
    Press("ConfirmationDialog/Panel/No");
    Wait(0.3);
    EXPECT_EQ(Saved().level, 1);
}

}  // namespace
}  // namespace scrapline
