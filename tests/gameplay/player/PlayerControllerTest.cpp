/*
 * Tests when the soldier swings and how hard: on taps, on his own at a trained rate, and not at
 * all while a dialog is open. Most tests measure by the damage dealt so far, where a tap with the
 * default gun adds 10 and an automatic swing 5. The helpers set the swing rate, tap in a fixed
 * rhythm and time the gap between blows. Training goes into the save, so it must come before
 * StartFight.
 */
#include <algorithm>

#include "data/PrestigeUpgradeId.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/ShadowController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/SoldierTest.h"

namespace scrapline {
namespace {

class PlayerControllerTest : public SoldierTest {
protected:
    // Each level of Fitness is worth half a swing a minute.
    void TrainFitness(int levels) {
        // For example 60 levels give 30 swings a minute, one every 2 seconds, and 120 levels give
        // one a second.
        Set("auto_swing_multiplicator", "0.5");
        save.upgradeSaveData = {{UpgradeType::Fitness, levels, static_cast<double>(levels), levels}};
    }

    void TapEvery(int frames, int times) {
        // A tap itself uses up three frames, so the pause is shortened by them to keep the rhythm
        // exact; frames must not be less than three.
        constexpr int framesOfATap = 3;
        for (int tap = 0; tap < times; ++tap) {
            Tap(OpenSky);
            Step(frames - framesOfATap);
        }
    }

    // Measures in game time how long the next blow takes. A timeout is not reported, but then the
    // result is about the limit and the caller's comparison fails. Called once with the result
    // dropped, it lines the test up with a blow.
    double SecondsToNextBlow(double limit = DefaultLimit) {
        const double before = DamageDealt();
        const double start = Time::Game();
        static_cast<void>(WaitUntil([before] { return DamageDealt() > before; }, limit));
        return Time::Game() - start;
    }

    static Animator& Soldier() { return *PlayerManager::Instance->playerController->_playerAnim; }
};

TEST_F(PlayerControllerTest, TenTapsASecondLandTenBlowsEachWithItsGunsSound) {
    Configure("/game_data/weapons", R"([{"weapon":0,"damage":1},{"weapon":1,"damage":10},{"weapon":2,"damage":50}])");
    StartFight();
    TapEvery(6, 10);
    EXPECT_EQ(DamageDealt(), 100.0);
    EXPECT_EQ(TimesHeard("attack_gun_type2"), 10);
}

TEST_F(PlayerControllerTest, TwoFingersInOneFrameAreOneSwingAndAHeldFingerIsNoMore) {
    StartFight();
    Input& input = Engine::Current().GetInput();
    input.Press(0, OpenSky);
    input.Press(1, OpenSky);
    // Both fingers stay down for these frames, so holding must not fire again either; a third
    // finger is a new press and does.
    Step(30);
    EXPECT_EQ(DamageDealt(), 10.0);

    input.Press(2, OpenSky);
    Step(2);
    EXPECT_EQ(DamageDealt(), 20.0);
}

TEST_F(PlayerControllerTest, AButtonTakesItsTapAndADialogHoldsTheFire) {
    TrainFitness(120);
    StartFight();
    Press("TopBar/Settings");
    Tap(Vec2{10.0F, 10.0F});
    // At 120 levels two automatic swings would fall into this wait if the dialog did not stop
    // them.
    Wait(2.5);
    EXPECT_EQ(DamageDealt(), 0.0);
}

TEST_F(PlayerControllerTest, AutomaticSwingsDealHalfAtTheirPeriodWhichATapRestarts) {
    TrainFitness(60);
    StartFight();
    SecondsToNextBlow();
    EXPECT_NEAR(SecondsToNextBlow(), 2.0, 0.05);
    EXPECT_EQ(DamageDealt(), 10.0);

    Wait(1.5);
    Tap(OpenSky);
    EXPECT_EQ(DamageDealt(), 20.0);
    // Without the restart the swing already due would come after 0.5 seconds instead of 2.
    EXPECT_NEAR(SecondsToNextBlow(), 2.0, 0.08);
}

TEST_F(PlayerControllerTest, BelowTwentySwingsAMinuteHeTakesHisTime) {
    // 39 levels make 19.5 swings a minute and 40 make exactly 20, which already counts as quick.
    for (const auto& [levels, state] : {std::pair{39, "SlowShoot"}, {40, "Shoot"}}) {
        TrainFitness(levels);
        StartFight();
        SecondsToNextBlow();
        EXPECT_TRUE(Soldier().IsIn(state)) << levels;
    }
}

TEST_F(PlayerControllerTest, AnUntrainedSoldierStartsSwingingOnceThePrestigeUpgradeIsBought) {
    TrainFitness(0);
    save.prestigeEnabled = true;
    save.prestigeAmount = 25.0;
    save.prestigeUpgradesSaveData = {{PrestigeUpgradeId::AdditionalInitialDamage, 0}};
    StartFight();
    // Longer than the 6 seconds between swings at the rate bought below, so the silence means that
    // there is no swing at all.
    Wait(11.0);
    EXPECT_EQ(DamageDealt(), 0.0);

    // Ten swings a minute, of half a blow each.
    Press("PrestigeTree");
    Press(PrestigeUpgradeId::AutoAttack);
    Press("InfoDialog/Panel/Buy");
    Press("PrestigeTreeDialog/Panel/Continue");
    EXPECT_TRUE(WaitUntil([] { return DamageDealt() > 0.0; }, 6.0));
    EXPECT_EQ(DamageDealt(), 5.0);
    EXPECT_NEAR(SecondsToNextBlow(), 6.0, 0.05);
}

// Taps 24 frames apart are 0.4 seconds apart. The thirteenth comes 12 * 0.4 = 4.8 seconds after
// the first and is too early, the fourteenth at 5.2 seconds is past the five.
TEST_F(PlayerControllerTest, FiveSecondsOfQuickTapsBraceHimUntilTheyStop) {
    StartFight();
    TapEvery(24, 13);
    EXPECT_FALSE(Soldier().GetBool("FastChop"));
    TapEvery(24, 1);
    EXPECT_TRUE(Soldier().GetBool("FastChop"));
    Wait(0.2);
    EXPECT_FALSE(Soldier().GetBool("FastChop"));
}

TEST_F(PlayerControllerTest, TheDoubleStrikesOnceAndIsGone) {
    StartFight();
    const auto& figures = ObjectNamed("Stage").Children();
    const auto found = std::ranges::find(figures, "Double", &SceneObject::name);
    ShadowController& shadow = *(*found)->Find<ShadowController>();
    shadow.Setup(0.0F);
    Wait(1.0);
    EXPECT_EQ(DamageDealt(), 10.0);
    EXPECT_FALSE(shadow.IsActive());
}

}  // namespace
}  // namespace scrapline
