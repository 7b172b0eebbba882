/*
 * Checks the main screen around the fight: balances, badges, the hint line, the rage button, the
 * gauges and the kill streak. Each test changes the prepared `save`, starts the game with it and
 * then acts through buttons, events or direct changes to `Saved()`. Many checks hide the main
 * screen behind a dialog and return, because what changed meanwhile must show afterwards.
 */
#include "core/events/EventBroker.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "support/GameTest.h"
#include "ui/hud/UINotificationCenter.h"

namespace scrapline {
namespace {

constexpr Vec2 Battlefield{360.0F, 760.0F};
constexpr double DialogTime = 0.4;

class HudTest : public GameTest {
protected:
    // The save is ready before the test body runs, so a test sets only the fields it cares about
    // and passes it to `Start`.
    HudTest() { save = TutorialDone(); }

    void Open(std::string_view button) {
        Press(button);
        Wait(DialogTime);
    }

    // Taps until the streak changes, for at most 60 taps or about 6 seconds. It returns without
    // failing when no kill was counted, so the caller has to check the result.
    void KillOne() {
        const double before = Saved().killStreak;
        for (int taps = 0; taps < 60 && Saved().killStreak == before; ++taps) {
            Tap(Battlefield);
            Wait(0.1);
        }
    }

    SaveData save;
};

TEST_F(HudTest, BalancesCatchUpWithWhatChangedWhileTheBarWasHidden) {
    save.softAmount = 999.0;
    save.hardAmount = 7.0;
    save.gemsAmount = 14'000.0;
    save.prestigeEnabled = true;
    save.questsEnabled = true;
    Start(save);
    // Read from the label itself because the size tag is part of what is checked. The tag is there
    // even for 999, which has no unit to shrink.
    EXPECT_EQ(ObjectNamed("TopBar/Coins/Pill/Amount").Find<Label>()->Text(), "999 <size=40>");
    EXPECT_EQ(TextOf("TopBar/Skipits"), "7 ");
    EXPECT_EQ(TextOf("TopBar/Gems"), "14 000 ");

    Open("BottomBar/Wardrobe");
    ASSERT_FALSE(IsVisible("TopBar/Coins"));
    // 999 + 1 233 568 = 1 234 567, shown as 1.23 with the unit M. Both sums are added while the
    // bar is hidden, so it must catch up when it returns.
    WalletManager::Instance->AddSoft(1'233'568.0);
    WalletManager::Instance->AddPrestige(12.0);
    Open("WardrobeDialog/Panel/Close");
    EXPECT_EQ(ObjectNamed("TopBar/Coins/Pill/Amount").Find<Label>()->Text(), "1.23 <size=40>M");
    EXPECT_EQ(TextOf("Points/Claim/Face/Owned"), "12");
}

TEST_F(HudTest, FeaturesThatAreNotOpenCannotBeReached) {
    Start(save);
    for (const char* button : {"PrestigeTree", "RightColumn/Shop", "BottomBar/Tasks", "BottomBar/Wardrobe"}) {
        EXPECT_FALSE(IsEnabled(button)) << button;
    }
    for (const char* widget : {"Rage/Hold", "Points/Claim", "Leaderboard", "Settings/Face/Badge"}) {
        EXPECT_FALSE(IsVisible(widget)) << widget;
    }
    // The gems lead to the shop, so they must not open it while that feature is still closed.
    Open("TopBar/Gems");
    EXPECT_FALSE(IsVisible("ShopDialog"));
}

TEST_F(HudTest, BadgesPointToWhatIsWaiting) {
    save.level = 4;
    save.questsEnabled = true;
    save.unlockedItems = {{.id = ValuesOf<ItemName>()[1], .isNew = true}};
    Start(save);
    EXPECT_TRUE(IsVisible("Wardrobe/Face/Badge"));
    EXPECT_TRUE(IsVisible("Settings/Face/Badge"));
    EXPECT_FALSE(IsVisible("Tasks/Face/Badge"));

    // Setting the flag alone tells the screen nothing; the event after it is what brings up the
    // badge.
    Saved().questsSaveData.at(0).finished = true;
    EventBroker::ExecuteEvent(EventManagerEnum::QUEST_FINISHED);
    EXPECT_TRUE(IsVisible("Tasks/Face/Badge"));

    Open("TopBar/Settings");
    Open("SettingsDialog/Panel/Close");
    EXPECT_FALSE(IsVisible("Settings/Face/Badge"));
}

TEST_F(HudTest, TheHintCountsDownToANewLevelAndTheMapTakesOver) {
    Start(save);
    // Ten are needed and three are done, which leaves the 7 in the text.
    EventBroker::ExecuteEvent(EventManagerEnum::ENEMY_TO_UNLOCK, 10, 3);
    Wait(DialogTime);
    EXPECT_EQ(TextOf("Hint"), "Defeat 7 more to open the next level");

    EventBroker::ExecuteEvent(EventManagerEnum::NEW_ENEMY, false);
    EXPECT_FALSE(IsVisible("Hint"));
    EXPECT_TRUE(IsVisible("Map/Face/Badge"));
    EXPECT_EQ(TimesHeard("map_blink"), 1);

    Open("BottomBar/Map");
    Open("MapDialog/Panel/Close");
    EXPECT_FALSE(IsVisible("Map/Face/Badge"));

    // Nothing but spaces and a tab counts as no message and must not bring up an empty line.
    GameManager::Instance->uINotificationCenter->Setup(" \t ");
    EXPECT_FALSE(GameManager::Instance->uINotificationCenter->IsActive());
}

TEST_F(HudTest, NothingTakesTheHintLineDuringTheOpeningFight) {
    Configure("/game_data/settings/first_enemy_special_test", "true");
    Start();
    ASSERT_TRUE(
        WaitUntil([] { return TutorialManager::Instance->CurStep() == TutorialStepEnum::FIGHT_THE_LAST_ENEMY; }));
    UINotificationCenter& hint = *GameManager::Instance->uINotificationCenter;
    hint.Setup(Translate("soldier.useless_gun"));
    EXPECT_FALSE(hint.IsActive());
    // The text is accepted although the line stays inactive, so this shows that the call arrived
    // and was held back on purpose.
    EXPECT_EQ(hint.notificationText->Text(), Translate("soldier.useless_gun"));
}

TEST_F(HudTest, TheRageTooltipOutlastsTheMapAndShowsOnce) {
    // The setting counts levels from 1, so 2 means level index 1, the one behind `Level2`.
    Configure("/game_data/settings/rage_show_on_enemy", "2");
    save.level = 1;
    Start(save);
    Open("BottomBar/Map");
    Press("Level2");
    // An unrelated event arrives while the level opens, and the tooltip must still come up and
    // stay.
    EventBroker::ExecuteEvent(EventManagerEnum::QUEST_FINISHED);
    Wait(3.0);
    Tap(Battlefield);  // past the new enemy's introduction
    ASSERT_TRUE(WaitUntil([] { return GameManager::Instance->AllowAttack(); }));
    Wait(1.0);
    EXPECT_TRUE(IsVisible("Rage/Tooltip/Bubble"));

    // The pointer stays down across two frames because the gauge is checked while the button is
    // held. Holding it also dismisses the tooltip for good, as the restart below confirms.
    PointerDown(CentreOf("Rage/Hold"));
    Step(2);
    EXPECT_TRUE(IsVisible("Rage/Gauge/Arc"));
    EXPECT_FALSE(IsVisible("Rage/Tooltip/Bubble"));
    PointerUp();

    Restart();
    EXPECT_TRUE(IsVisible("Rage/Hold"));
    EXPECT_FALSE(IsVisible("Rage/Tooltip/Bubble"));
}

TEST_F(HudTest, AGaugeRunsDownAndLeaves) {
    save.coinMultiplierCountdown = 3;
    save.maxCoinMultiplierCountdown = 4;
    Start(save);
    ASSERT_TRUE(WaitUntil([] { return Saved().coinMultiplierCountdown == 1; }));
    // One of four is left, so the arc is a quarter full. The starting value of 3 plays no part;
    // the share is taken from the maximum.
    EXPECT_EQ(ObjectNamed("CoinGauge/Progress").Find<Image>()->fillAmount, 0.25F);
    EXPECT_FALSE(IsVisible("DamageGauge"));
    ASSERT_TRUE(WaitUntil([] { return Saved().coinMultiplierCountdown == 0; }));
    // The gauge is still there in the frame that brings the countdown to 0 and goes with the next
    // one, so exactly one step separates the two checks.
    EXPECT_TRUE(IsVisible("CoinGauge"));
    Step();
    EXPECT_FALSE(IsVisible("CoinGauge"));
}

class KillStreakTest : public HudTest {
protected:
    static constexpr char Claim[] = "Body/Claim";
    static constexpr char Count[] = "KillStreak/Container/Body/Count";

    // The stored reward of 495 would grow by 10 to 505, but the tests expect 500 after a claim, so
    // it stops there.
    void StartWithStreak(double kills) {
        Configure("/game_data/settings/reward_per_kill_streak", "10");
        save.streakUnlocked = true;
        save.rewardPerKillStreak = 495.0;
        save.killStreak = kills;
        save.softAmount = 1e9;
        Start(save);
        Wait(DialogTime);
    }
};

TEST_F(KillStreakTest, AFullStreakDoublesThePurseOnce) {
    save.weaponDamage = 1000.0;
    StartWithStreak(499.0);
    EXPECT_EQ(TextOf(Count), "499/500");
    EXPECT_FALSE(CanPress(Claim));

    KillOne();
    // The first kill fills the streak, and this one must not carry the count past 500/500.
    KillOne();
    Wait(DialogTime);
    EXPECT_EQ(TextOf(Count), "500/500");
    // The place is kept because the button may be gone after the first tap. The second tap must
    // not pay again.
    const Vec2 button = CentreOf(Claim);
    Tap(button);
    Tap(button);
    Wait(3.0);
    // The margin allows for the coins that the kills earned. It is tiny beside the billion that a
    // claim adds, so a second payment would not fit into it.
    EXPECT_NEAR(Saved().softAmount, 2e9, 1e4);
    EXPECT_EQ(Saved().rewardPerKillStreak, 500.0);
    EXPECT_FALSE(IsVisible(Count));

    KillOne();
    Wait(DialogTime);
    EXPECT_EQ(TextOf(Count), "1/500");
    EXPECT_FALSE(CanPress(Claim));
}

TEST_F(KillStreakTest, AReadyRewardSurvivesTheMapButNotTheEndOfTheStreak) {
    StartWithStreak(500.0);
    Open("BottomBar/Map");
    Open("MapDialog/Panel/Close");
    EXPECT_TRUE(CanPress(Claim));

    // As with the health elsewhere, the field alone is silent, and the event makes the screen drop
    // the ready reward.
    Saved().killStreak = 0.0;
    EventBroker::ExecuteEvent(EventManagerEnum::END_STREAK);
    EXPECT_FALSE(IsVisible(Count));
    EXPECT_FALSE(CanPress(Claim));
}

}  // namespace
}  // namespace scrapline
