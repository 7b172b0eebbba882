/*
 * Plays the level map through its buttons in the running game and checks both the screen and the
 * save. `OpenMap` starts a save with a chosen newest, last visited and current level and leaves
 * the map open; `Pick` then presses one level and waits until the map has closed, so the map must
 * be open before it is called. The tests turn on how those three numbers stand to each other:
 * which levels can be pressed, which features open, and whether a badge and a cutscene greet a new
 * level.
 */
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/ScrollView.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class MapTest : public GameTest {
protected:
    // Levels count from 0 here, and from 1 in the names of the buttons.
    void OpenMap(int newest, int visited, int playing) {
        SaveData save = TutorialDone();
        save.level = newest;
        save.newestLevelOpenedLevel = visited;
        save.curLevel = playing;
        Start(save);
        Press("BottomBar/Map");
        Wait(0.5);
    }

    // Takes a level counted from 0, so `Pick(3)` presses `Levels/Level4`. A failed assertion
    // returns from this helper alone, and the calling test goes on.
    void Pick(int level) {
        Press(Format("Levels/Level{0}", level + 1));
        ASSERT_TRUE(WaitUntil([] { return !IsVisible("MapDialog"); }));
    }
};

TEST_F(MapTest, EachFeatureOpensWithTheNewestLevelOfItsNumber) {
    PatchConfig(R"({"game_data": {"settings": {"streak_appear_min_level": 3, "show_ads_on_enemy": 4,
        "show_prestige_on_enemy": 5, "show_shop_on_enemy": 6, "rage_show_on_enemy": 7}}})");
    // Kept in the order of the settings above, because the loop derives the opening level from the
    // position: feature i has the setting i + 3 and opens at level index i + 2. The first, set to
    // 3, opens at index 2, and the last, set to 7, at index 6.
    const std::array features{&SaveData::streakUnlocked, &SaveData::adsEnabled, &SaveData::prestigeEnabled,
                              &SaveData::shopEnabled, &SaveData::rageIntroduced};
    Start(TutorialDone());
    for (int level = 1; level <= 6; ++level) {
        Saved().level = level;
        Saved().newestLevelOpenedLevel = level;
        Press("BottomBar/Map");
        Wait(0.3);
        Pick(level);
        // Reading the disk and not the running save shows that the choice was also written.
        const SaveData saved = SavedOnDisk();
        EXPECT_EQ(saved.curLevel, level);
        for (std::size_t i = 0; i < features.size(); ++i) {
            EXPECT_EQ(saved.*features.at(i), level >= static_cast<int>(i) + 2) << "level " << level << " feature " << i;
        }
    }
    // The displays were hidden while all this opened.
    EXPECT_TRUE(CanPress("RightColumn/Shop"));
    EXPECT_TRUE(CanPress("Controls/PrestigeTree"));
    EXPECT_TRUE(IsVisible("Rage/Tooltip"));
    EXPECT_TRUE(WaitUntil([] { return Saved().shootingSpreeTime > 0.0F; }));
}

TEST_F(MapTest, AnOlderLevelOpensOnlyTheKillStreak) {
    OpenMap(20, 20, 0);
    Pick(3);
    EXPECT_TRUE(Saved().streakUnlocked);
    EXPECT_FALSE(Saved().adsEnabled || Saved().prestigeEnabled || Saved().shopEnabled || Saved().rageIntroduced);
}

TEST_F(MapTest, TheLevelAfterTheLastOneVisitedHasABadgeAndACutscene) {
    // Index 3 is one past the last visited index 2, which earns `Level4` its badge. Index 2 is
    // being played, so `Level3` is marked as current.
    OpenMap(3, 2, 2);
    EXPECT_TRUE(IsVisible("Level4/Face/New"));
    EXPECT_TRUE(IsVisible("Level3/Face/Current"));
    EXPECT_FALSE(IsVisible("BottomBar"));
    Pick(3);
    EXPECT_EQ(Saved().newestLevelOpenedLevel, 3);
    EXPECT_TRUE(EnemyManager::Instance->IsCutscenePlaying());
}

TEST_F(MapTest, ALevelTwoPastTheLastOneVisitedHasNeither) {
    // Index 3 is now two past the last visited index 1. Picking it still moves the visited mark to
    // 3, but without the cutscene.
    OpenMap(3, 1, 1);
    EXPECT_FALSE(IsVisible("Level4/Face/New"));
    Pick(3);
    EXPECT_EQ(Saved().newestLevelOpenedLevel, 3);
    EXPECT_FALSE(EnemyManager::Instance->IsCutscenePlaying());
}

TEST_F(MapTest, LockedAndDisabledLevelsTakeNoPressAndTheCurrentOneOnlyCloses) {
    // The last number of the path is a level index, so this disables `Level2`. `Level4` is index
    // 3, past the newest index 2, and is therefore locked.
    Configure("/game_data/enemies/0/1/enabled", "false");
    OpenMap(2, 2, 2);
    EXPECT_TRUE(CanPress("Levels/Level1"));
    EXPECT_FALSE(CanPress("Levels/Level2"));
    EXPECT_FALSE(CanPress("Levels/Level4"));
    Pick(2);
    EXPECT_FALSE(Saved().streakUnlocked);
    EXPECT_TRUE(CanPress("BottomBar/Map"));
}

TEST_F(MapTest, ItOpensOnTheCurrentLevelAndHintsUntilThePlayerScrolls) {
    OpenMap(44, 44, 30);
    // The second round shows that closing the map forgets the scrolling: it is centred on the
    // current level again and the hint is back.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_NEAR(CentreOf("Levels/Level31").y, CentreOf("MapDialog/Panel/Scroll").y, 1.0F);
        EXPECT_TRUE(IsVisible("ScrollHint"));
        Drag({60.0F, 400.0F}, {60.0F, 800.0F});
        EXPECT_FALSE(IsVisible("ScrollHint"));
        Press("MapDialog/Panel/Close");
        Press("BottomBar/Map");
        Wait(0.5);
    }
    Pick(44);
    EXPECT_EQ(Saved().curLevel, 44);
}

TEST_F(MapTest, OnTheFirstLevelItRestsAtTheEndOfTheRoad) {
    OpenMap(44, 44, 0);
    // The road ends at the first level, so that level cannot be brought to the middle. The scroll
    // stays at 0 and the button sits more than 100 units from the centre of the view.
    EXPECT_EQ(ObjectNamed("MapDialog/Panel/Scroll").Find<ScrollView>()->VerticalPosition(), 0.0F);
    EXPECT_GT(CentreOf("Levels/Level1").y, CentreOf("MapDialog/Panel/Scroll").y + 100.0F);
    EXPECT_TRUE(CanPress("Levels/Level1"));
}

}  // namespace
}  // namespace scrapline
