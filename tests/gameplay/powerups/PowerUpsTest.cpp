/*
 * Exercises the three helpers of the soldier: rage fire while a button is held, the chainsaw that
 * can be picked up, and the drone that shoots on its own. Each has a fixture that replaces its
 * configured times with short fixed ones before the fight starts. The tests then compare damage,
 * sounds and visibility with what these times allow, mostly by checking shortly before and shortly
 * after a moment is due.
 */
#include "data/PrestigeUpgradeId.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/powerups/CompanionController.h"
#include "platform/animation/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/SoldierTest.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {
namespace {

class RageTest : public SoldierTest {
protected:
    // Starts a fight with the given rage time and leaves the button pressed, so the caller decides
    // when to let go. The gain is zero to keep the time from refilling, and shots come every 0.1
    // seconds.
    void HoldWith(float seconds) {
        Set("rage_gain_per_second", "0");
        Set("rage_speed_of_shooting_per_sec", "0.1");
        save.rageIntroduced = true;
        save.shootingSpreeTime = seconds;
        StartFight();
        PointerDown(CentreOf("Rage/Hold"));
        Step();
    }

    static float Gauge() { return GameManager::Instance->uiSideButtons->rageCountdownFill->fillAmount; }
    static bool Shakes() { return GameManager::Instance->cameraPerlinComponent->IsEnabled(); }
};

TEST_F(RageTest, HoldingTheButtonSpendsTimeOnFullBlowsUntilItIsLetGo) {
    HoldWith(6.0F);
    Wait(3.0);
    EXPECT_TRUE(Shakes());
    // The gauge is empty at 0.29, not at 0. Half of the 6 seconds gives 0.495, which puts a full
    // gauge at 0.70: 0.29 + 0.41 / 2. Thirty shots of 10 make the 300 below.
    EXPECT_NEAR(Gauge(), 0.495, 0.005);
    EXPECT_NEAR(DamageDealt(), 300.0, 10.0);

    PointerUp();
    Step(2);
    const double dealt = DamageDealt();
    Wait(1.0);
    EXPECT_EQ(DamageDealt(), dealt);
    EXPECT_FALSE(Shakes());
    EXPECT_NEAR(Saved().shootingSpreeTime, 3.0, 0.06);
    // The total shrinks to what is left, so the remaining time is the new whole.
    EXPECT_EQ(Saved().shootingSpreeTotalTime, Saved().shootingSpreeTime);
}

TEST_F(RageTest, ItEndsByItselfWhenTheTimeIsSpent) {
    HoldWith(0.55F);
    Wait(1.5);
    EXPECT_FALSE(PlayerManager::Instance->IsRageActive());
    // Shots 0.1 seconds apart fit five times into 0.55 seconds.
    EXPECT_EQ(DamageDealt(), 50.0);
    EXPECT_FLOAT_EQ(Gauge(), 0.29F);
    EXPECT_EQ(GameManager::Instance->uiSideButtons->rageTimeText->Text(), "0.00");
}

class ChainsawTest : public SoldierTest {
protected:
    static constexpr char Pickup[] = "ChainsawPickup/Take";

    // Equal bounds fix the wait at 2 seconds; the pickup then stays for 1 second and a collected
    // chainsaw runs for 3.
    ChainsawTest() {
        Set("chainsaw_appear_timer", "[2, 2]");
        Set("chainsaw_disappear_timer", "1");
        Set("chainsaw_timer", "3");
        save.prestigeUpgradesSaveData = {{PrestigeUpgradeId::EnemyInstantKill, 0}};
    }

    static PlayerController& Player() { return *PlayerManager::Instance->playerController; }
};

TEST_F(ChainsawTest, CollectedItFellsEnemiesUnaidedAndTheNextWaitFollowsTheRun) {
    StartFight();
    Press(Pickup);
    EXPECT_FALSE(Player().weapon->IsActive());
    Tap(OpenSky);
    // Taps do nothing while the chainsaw runs. Its kills do not show in DamageDealt either, which
    // is why the tap after it brings the figure to just 10.
    EXPECT_EQ(DamageDealt(), 0.0);

    // The run of 3 seconds and the wait of 2 add up to 5, so the pickup is absent up to 4.7 and
    // there by 5.2. A wait counted from the collection would bring it back too early.
    EXPECT_FALSE(Appears(Pickup, 4.7));
    EXPECT_GE(TimesHeard("enemy_die"), 4);
    EXPECT_EQ(TimesHeard("motor_saw_stop"), 1);
    EXPECT_TRUE(Player().weapon->IsActive());
    Tap(OpenSky);
    EXPECT_EQ(DamageDealt(), 10.0);
    EXPECT_TRUE(Appears(Pickup, 0.5));
}

TEST_F(ChainsawTest, LeftAloneItGoesAndComesAgainEvenIfTheMapHidesItAsItCloses) {
    StartFight();
    ASSERT_TRUE(Appears(Pickup));
    // Visible but no longer pressable means that the pickup is closing, and the map has to hide it
    // at exactly this point.
    ASSERT_TRUE(WaitUntil([] { return !CanPress(Pickup); }, 1.1));
    ASSERT_TRUE(IsVisible(Pickup));
    VisitMap(0.5);
    // A fresh wait of 2 seconds starts after the map, between the 1.8 and 2.3 seconds checked
    // here.
    EXPECT_FALSE(Appears(Pickup, 1.8));
    EXPECT_TRUE(Appears(Pickup, 0.5));
    EXPECT_EQ(TimesHeard("motor_saw_start"), 0);
}

TEST_F(ChainsawTest, OneUpgradeBringsItAndAnotherShortensTheWait) {
    Configure("/game_data/prestige_upgrades", R"([{"id": "chainsaw_appear_chance", "bonus_amount": [25]}])");
    save.prestigeUpgradesSaveData = {{PrestigeUpgradeId::ChainsawAppearChance, 0}};
    StartFight();
    EXPECT_FALSE(Appears(Pickup, 2.0));

    // The waits of 1.5 s have gone on meanwhile.
    Saved().prestigeUpgradesSaveData.push_back({PrestigeUpgradeId::EnemyInstantKill, 0});
    // A quarter off 2 seconds makes waits that end at 1.5 and 3.0. The upgrade comes at 2.0, so
    // nothing shows by 2.7 and the pickup is there by 3.3.
    EXPECT_FALSE(Appears(Pickup, 0.7));
    EXPECT_TRUE(Appears(Pickup, 0.6));
}

class DroneTest : public SoldierTest {
protected:
    DroneTest() {
        Set("drone_damage", "20");
        Set("drone_shoot_delay_time_seconds", "1");
        save.companionsSaveData = {{CompanionType::Drone, 3, true}};
    }

    static CompanionController& Drone() { return *GameManager::Instance->companionControllers.front(); }
};

// 20 percent of 10 is 2 a shot, and four shots in 4 seconds make 8. If the second Setup added
// another round of shots, it would be more.
TEST_F(DroneTest, ItDealsItsShareOnceASecondHoweverOftenItIsSetUp) {
    StartFight();
    Wait(0.5);
    Drone().Setup();
    const double before = DamageDealt();
    Wait(4.0);
    EXPECT_EQ(DamageDealt() - before, 8.0);
}

TEST_F(DroneTest, ItLeavesForTheMapAndShootsOnceItIsBack) {
    StartFight();
    Press("BottomBar/Map");
    EXPECT_FALSE(Drone().IsActive());
    const double before = DamageDealt();
    // Called by hand on the hidden drone, this must have no effect.
    Drone().Shoot();
    EXPECT_EQ(DamageDealt(), before) << "a shot that was under way";

    Press("MapDialog/Panel/Close");
    Wait(0.4);
    // The first shot after the return comes well before a full delay of 1 second has passed.
    EXPECT_EQ(DamageDealt() - before, 2.0);
}

}  // namespace
}  // namespace scrapline
