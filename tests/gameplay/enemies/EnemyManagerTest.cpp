/*
 * Covers what reaches beyond a single enemy: the size of waves, the opening of levels, the gifts
 * and offers tied to kills, and the counter that announces how many kills are left. The tests set
 * a save, start the fight, kill a known number of enemies and compare the live save with what is
 * on screen. Several of them quit or restart midway, because the progress has to survive a new
 * start.
 */
#include <gmock/gmock.h>

#include "gameplay/enemies/UINotificationNumberEnemy.h"
#include "platform/engine/Engine.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Dialog.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class EnemyManagerTest : public FightTest {
protected:
    // Clears the given number of waves and returns their sizes. The size is read before the
    // killing starts, and the wait afterwards lets the next wave arrive, so on return the
    // following wave is already up.
    std::vector<std::size_t> FightWaves(int count) {
        std::vector<std::size_t> sizes;
        for (int wave = 0; wave < count; ++wave) {
            sizes.push_back(EnemyManager::Instance->ActiveEnemies().size());
            Slay(static_cast<int>(sizes.back()));
            Wait(1.3);
        }
        return sizes;
    }
};

// The sizes 0, 2 and 5 are held to 1, 2 and 3. A saved counter of 4 picks entry 4 % 3 = 1, so the
// waves run 2, 3, 1, 2.
TEST_F(EnemyManagerTest, WavesTakeTheirSizesInTurnWithinOneAndThree) {
    PatchLevels(R"({"no_of_enemies": [0, 2, 5]})");
    save.enemiesWaveCounter = {4};
    StartFight();
    EXPECT_THAT(FightWaves(4), ElementsAre(2, 3, 1, 2));

    Restart();
    Wait(1.0);
    // Four waves have moved the counter to 8, and 8 % 3 = 2 picks the size of 3.
    EXPECT_THAT(FightWaves(1), ElementsAre(3)) << "a new start repeats the wave that was left";
}

// Zero as a number of kills per reward, a negative wave counter and kill counts with no room for
// one more must all be survived.
TEST_F(EnemyManagerTest, CountersAtTheirLimitsStillGiveWaves) {
    PatchSettings(R"({"kills_to_get_prestige_point": 0, "cauldron_increase_per_x_kills": 0})");
    constexpr int most = std::numeric_limits<int>::max();
    save.prestigeEnabled = true;
    save.enemiesWaveCounter = {-7};
    save.enemiesDefeatedData = {{0, most}, {1, most}};
    StartFight();
    EXPECT_THAT(FightWaves(2), ElementsAre(1, 1));
}

// Three kills open a level, so after two the notice says that one is left. It appears even where
// the next level is disabled, but not when fighting below the highest level or on the last one.
// The level on screen stays put in all cases.
TEST_F(EnemyManagerTest, OnlyKillsOnTheHighestLevelOpenTheNextAndOnlyIfItIsEnabled) {
    struct Case {
        int highest;
        int onScreen;
        const char* nextEnabled;
        int highestAfterwards;
    };
    for (const Case& test :
         {Case{0, 0, "true", 1}, Case{0, 0, "false", 0}, Case{2, 0, "true", 2}, Case{3, 3, "true", 3}}) {
        Configure("/game_data/enemies/0/1/enabled", test.nextEnabled);
        save.level = test.highest;
        save.curLevel = test.onScreen;
        StartFight();
        Slay(2);
        EXPECT_EQ(Saved().level, test.highest);
        EXPECT_EQ(Shows(Translate("enemy.unlock", 1)), test.highest == 0);
        Slay();
        EXPECT_EQ(Saved().level, test.highestAfterwards);
        EXPECT_EQ(Saved().curLevel, test.onScreen);
    }
}

TEST_F(EnemyManagerTest, ASkipitGiftThatWasNotClaimedComesAgainWithTheNextLevel) {
    PatchSettings(R"({"show_skipits_on_enemy": 2, "skipit_introduction_amount": 5})");
    StartFight();
    Slay(3);
    ASSERT_TRUE(WaitUntil([] { return IsVisible("SkipitDialog"); }));
    // Quitting with the dialog open leaves the gift unclaimed, and the save on disk is what the
    // next start continues from.
    Quit();

    save = SavedOnDisk();
    save.curLevel = 1;
    StartFight();
    Slay(3);
    Press("SkipitDialog/Panel/Claim");
    EXPECT_EQ(Saved().hardAmount, 5.0);
    EXPECT_TRUE(Saved().skipitIntroductionDone);
}

TEST_F(EnemyManagerTest, AKillOnTheLevelBeforeTheLastOffersTheSoftResetOnce) {
    save.level = save.curLevel = LevelCount - 2;
    StartFight();
    Slay();
    ASSERT_TRUE(WaitUntil([] { return IsVisible("SoftResetDialog"); }));

    // The offer must be remembered across a restart, not merely for the running game.
    Restart();
    Slay();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("SoftResetDialog"));
}

// Four kills are one more than a level normally needs, so an unchanged level is due to the
// tutorial alone.
TEST_F(EnemyManagerTest, TutorialKillsCountForALifetimeButOpenNoLevel) {
    save.tutorialStep = {1};
    StartFight();
    Wait(1.0);
    Slay(4);
    EXPECT_EQ(Saved().persistentData.trees, 4);
    EXPECT_THAT(Saved().persistentData.enemies, ElementsAre(EnemyDefeatedSaveData{0, 4}));
    EXPECT_EQ(EnemyManager::Instance->GetTotalKills(), 0);
    EXPECT_EQ(Saved().level, 0);
}

TEST_F(EnemyManagerTest, TheKillCounterStartsOverWithTheStreakAndLeavesWhenClosed) {
    StartFight();
    SceneObject& object = Engine::Current().Scene().Spawn("Counter", [](SceneObject& it) {
        auto& widget = it.Add<UINotificationNumberEnemy>();
        widget.textCut = kit::AddLabel(it, "Text", {.size = {400.0F, 60.0F}}, {});
        // The end of the animation calls Hide, so closing is not immediate and the last check has
        // to wait.
        widget.animator = kit::AnimatePopUp(it, Call(widget, &UINotificationNumberEnemy::Hide));
        it.SetActive(false);
    });
    auto& counter = *object.Find<UINotificationNumberEnemy>();

    counter.Setup(1);
    EXPECT_TRUE(counter.IsActive());
    EXPECT_EQ(counter.textCut->Text(), Translate("enemy.unlock", 1));
    EventBroker::ExecuteEvent(EventManagerEnum::END_STREAK);
    // Ending the streak throws the progress away, and the full three kills are due again.
    EXPECT_EQ(counter.textCut->Text(), Translate("enemy.unlock", 3));
    counter.Close();
    EXPECT_TRUE(WaitUntil([&] { return !counter.IsActive(); }, 1.0));
}

}  // namespace
}  // namespace scrapline
