#include "core/popups/PopupManager.h"
#include "support/FightTest.h"
#include "ui/rating/UIPopupEnjoyingGame.h"

namespace scrapline {
namespace {

constexpr double DialogTime = 0.4;
constexpr double TwoMinutes = 120.0;

// An enemy that strikes every two seconds or so, and a soldier who swings by himself as often: a fight that never
// pauses unless something holds it.
class FightBehindDialogsTest : public FightTest {
protected:
    FightBehindDialogsTest() {
        PatchLevels(R"({"hp": 250, "damage": 1})");
        PatchSettings(R"({"auto_swing_multiplicator": 1, "auto_swing_upgrades": [30, 0], "player_hp": 1000})");
        save.upgradeSaveData = {{.upgradeType = UpgradeType::Fitness, .levelDiff = 1}};
        save.shopEnabled = true;
        save.prestigeEnabled = true;
    }

    // Two minutes behind what covers the fight, tapping at it now and then, cost neither side anything.
    void ExpectTheFightHeld(const std::string& cover) {
        const double health = Saved().health;
        const Front front = WatchFront();
        for (int tap = 0; tap < 4; ++tap) {
            Tap(OpenGround);
            Wait(TwoMinutes / 4);
        }
        EXPECT_EQ(Saved().health, health) << cover;
        EXPECT_TRUE(Untouched(front)) << cover;
    }
};

TEST_F(FightBehindDialogsTest, NobodyStrikesBehindTheBoostsTheFeedbackFormOrTheLeaderboard) {
    StartFight();
    const double health = Saved().health;
    const Front front = WatchFront();
    Wait(6.0);
    ASSERT_LT(Saved().health, health) << "the enemy strikes";
    ASSERT_FALSE(Untouched(front)) << "the soldier swings";

    Press("RightColumn/Multipliers");
    Wait(DialogTime);
    ExpectTheFightHeld("the boosts");
    Press("MultipliersDialog/Panel/Close");
    Wait(DialogTime);

    PopupManager::Instance->enjoyingGamePopup->Show();
    Press("EnjoyingGameDialog/Panel/No");
    Wait(DialogTime);
    ExpectTheFightHeld("the feedback form");
    Press("FeedbackDialog/Panel/Close");
    Wait(DialogTime);
    EXPECT_FALSE(PopupManager::Instance->PopupIsOpen());

    // As on a phone, the games service's screen takes the player out of the game, and the time there is time away.
    Press("Leaderboard");
    ExpectTheFightHeld("the leaderboard");
    Press("SystemLeaderboard/sheet/close");
    EXPECT_TRUE(WaitUntil([] { return IsVisible("WelcomeBackDialog"); }, 2.0));
}

}  // namespace
}  // namespace scrapline
