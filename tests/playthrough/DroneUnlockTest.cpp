/*
 * Follows the drone from a hidden button to its shots in the fight. Progress towards the unlock is
 * built from one skipit and two ads, with a restart in between to show that it is saved.
 */
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/powerups/CompanionController.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using DroneUnlockTest = GameTest;

TEST_F(DroneUnlockTest, ThreeAdsOrSkipitsUnlockTheDroneEvenAcrossARestart) {
    PatchConfig(R"({"game_data": {"settings": {"show_drone_on_enemy": 2, "watch_ads_for_companion_unlock": 3,
        "auto_swing_multiplicator": 0, "drone_damage": 50, "drone_shoot_delay_time_seconds": 1}}})");
    SaveData save = TutorialDone();
    save.hardAmount = 1.0;
    Start(save);
    EXPECT_FALSE(IsVisible("RightColumn/Drone"));
    Quit();

    // Levels count from zero, so 1 is the second enemy, at which the settings above show the
    // drone.
    save.level = save.curLevel = 1;
    Start(save);
    Press("RightColumn/Drone");
    EXPECT_EQ(TextOf("DroneDialog/Panel/Buy"), "0/3 Ads to unlock");
    // The first press spends the only skipit and counts at once; the second has none left and
    // needs an ad, which makes 2 of 3.
    Press("DroneDialog/Panel/Buy");
    Press("DroneDialog/Panel/Buy");
    WatchAd();
    EXPECT_EQ(TextOf("DroneDialog/Panel/Buy"), "2/3 Ads to unlock");

    Restart();
    const auto droneFlies = [] { return GameManager::Instance->companionControllers.front()->IsActive(); };
    EXPECT_FALSE(droneFlies());
    Press("RightColumn/Drone");
    Press("DroneDialog/Panel/Buy");
    WatchAd();
    Wait(0.3);
    EXPECT_TRUE(droneFlies());
    EXPECT_FALSE(IsVisible("DroneDialog"));
    EXPECT_FALSE(IsVisible("RightColumn/Drone"));

    // Left alone, the soldier deals nothing himself, and the drone shoots once a second for half a shot.
    const EnemyController& enemy = *EnemyManager::Instance->FirstLiveEnemy();
    const double health = enemy.Health();
    Wait(2.0);
    // Two shots in two seconds at 50 percent each add up to one full weapon damage.
    EXPECT_EQ(health - enemy.Health(), Saved().weaponDamage);
}

}  // namespace
}  // namespace scrapline
