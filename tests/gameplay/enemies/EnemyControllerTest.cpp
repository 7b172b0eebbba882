/*
 * Checks what a single enemy does from its arrival to its death: how a blow turns into damage,
 * what the panel above the fight reports, what a kill pays and counts for, and how the enemy
 * strikes back. The tests patch levels, settings and the save first and then start the fight,
 * since the start takes its state from them. After that they act through taps or call MakeDamage
 * directly when the kind of blow matters. Results are read from the live save, the panel texts,
 * the sounds heard and the events sent.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "gameplay/enemies/UIEnemyInfo.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

using EnemyControllerTest = FightTest;

// Records the verdicts of AXE_NOT_GOOD in the order they arrive. It subscribes when enabled, so it
// has to be spawned before the blows whose verdicts are wanted.
struct WeakGunListener : Component {
    void OnEnable() override { events.Listen(EventManagerEnum::AXE_NOT_GOOD, &WeakGunListener::Note); }
    void Note(bool weak) { verdicts.push_back(weak); }

    // Tied to this component, through which the subscription finds the object to call.
    EventSubscriptions events{this};
    std::vector<bool> verdicts;
};

// The gun deals 10 and half of the shield of 4 is ignored, so a tap does 10 - 2 = 8. The automatic
// half and the drone's 20 percent are taken after the shield: 8 / 2 = 4 and 8 * 0.2 = 1.6. The
// multiplier doubles the gun before the shield, which gives 20 - 2 = 18 and not 16, and half of
// that is 9.
TEST_F(EnemyControllerTest, ABlowDealsWhatItsKindAndTheShieldLeave) {
    PatchLevels(R"({"hp": 1000, "shield": 4})");
    Wear(BonusType::ShieldIgnore, 50);
    StartFight();

    struct Case {
        const char* blow;
        bool automatic;
        double companionShare;
        int multiplierSeconds;
        double damage;
    };
    for (const Case& test :
         {Case{"tap", false, 0, 0, 8}, Case{"automatic", true, 0, 0, 4}, Case{"drone", false, 20, 0, 1.6},
          Case{"multiplied tap", false, 0, 9, 18}, Case{"multiplied automatic", true, 0, 9, 9}}) {
        Saved().damageMultiplierCountdown = test.multiplierSeconds;
        // Health is read anew for each case because the blows add up on the same enemy.
        const double before = Target().Health();
        Target().MakeDamage(false, test.automatic, test.companionShare);
        EXPECT_NEAR(before - Target().Health(), test.damage, 1e-9) << test.blow;
    }
}

TEST_F(EnemyControllerTest, AnEnemyConfiguredWithoutHealthFallsToTheFirstBlow) {
    PatchLevels(R"({"hp": 0})");
    StartFight();
    Shoot();
    // Zero health must not leave an enemy that cannot die or one that is dead before it is hit;
    // one blow counts as one kill.
    EXPECT_EQ(Saved().persistentData.trees, 1);
}

TEST_F(EnemyControllerTest, TenTapsInASecondLandTenBlowsWhoseNumbersKeepApart) {
    PatchLevels(R"({"hp": 2000})");
    StartFight();
    EXPECT_EQ(TextOf("EnemyPanel/Health"), "2 000/2 000");
    Shoot(10);
    EXPECT_EQ(TextOf("EnemyPanel/Health"), "1 900/2 000");
    EXPECT_EQ(TextOf("HitNumber"), "-10");

    // Blows in quick succession spawn several numbers at once. Their heights are sorted first, as
    // the order on screen need not follow the order of spawning, and then neighbours must lie more
    // than 30 apart to stay legible.
    std::vector<float> heights;
    for (const char* number : {"HitNumber", "HitNumber#2", "HitNumber#3", "HitNumber#4", "HitNumber#5"}) {
        heights.push_back(CentreOf(std::string(number) + "/Text").y);
    }
    std::ranges::sort(heights);
    for (std::size_t i = 1; i < heights.size(); ++i) {
        EXPECT_GT(heights[i] - heights[i - 1], 30.0F);
    }
}

TEST_F(EnemyControllerTest, AShieldThatIsTooStrongSaysSoUntilABlowGetsThrough) {
    PatchLevels(R"({"shield": 12})");
    StartFight();
    Shoot();
    // A gun of 10 against a shield of 12 is held at zero damage; a negative result must not heal
    // the enemy.
    EXPECT_EQ(Target().Health(), 25.0);
    EXPECT_TRUE(Shows("-0"));
    EXPECT_TRUE(Shows(Translate("soldier.useless_gun")));
    EXPECT_EQ(TextOf("ShieldNotice"), Translate("enemy_info.shield_notification", "10"));

    // 13 - 12 = 1 gets through, which is enough to take the notice away.
    Saved().weaponDamage = 13.0;
    Shoot();
    EXPECT_FALSE(IsVisible("ShieldNotice"));
}

TEST_F(EnemyControllerTest, ThePanelCatchesUpWithWhatChangedWhileItWasHidden) {
    PatchLevels(R"({"hp": 3000000})");
    save.weaponDamage = 500000.0;
    StartFight();
    Shoot();
    EXPECT_EQ(TextOf("EnemyPanel/Health"), "2.5 M/3 M");

    UIEnemyInfo& panel = *EnemyManager::Instance->enemyInfo;
    // The kill and the new trading value both fall in the time the panel is hidden, so the texts
    // below can be right only if the panel reads the current state when it is shown again. With
    // 100 percent trading the reward of 8 becomes 16.
    panel.SetActive(false);
    Slay();
    Saved().softResetTradingValue = 100.0;
    panel.SetActive(true);
    EXPECT_EQ(TextOf("EnemyPanel/Kills"), "1");
    EXPECT_EQ(TextOf("EnemyPanel/Reward"), "16");
}

// The figures carry rich text sizes: 100% for the number and 70% for its magnitude, whose tag
// stays even when there is no magnitude to show. The last case deals 55 to an enemy of 25, where
// both the text and the bar must stop at zero.
TEST_F(EnemyControllerTest, TheHealthFiguresSetTheMagnitudeSmallerAndNeverFallBelowZero) {
    struct Case {
        const char* level;
        double damage;
        const char* figures;
        float fill;
    };
    for (const Case& test :
         {Case{R"({"hp": 2000})", 500, "<size=100%>1 500<size=70%><size=100%>/2 000<size=70%>", 0.75F},
          Case{R"({"hp": 3e6})", 5e5, "<size=100%>2.5<size=70%> M<size=100%>/3<size=70%> M", 2.5F / 3.0F},
          Case{R"({"hp": 25})", 55, "<size=100%>0<size=70%><size=100%>/25<size=70%>", 0.0F}}) {
        PatchLevels(test.level);
        save.weaponDamage = test.damage;
        StartFight();
        const UIEnemyInfo& panel = *EnemyManager::Instance->enemyInfo;
        Target().MakeDamage(false, false, 0.0);
        EXPECT_EQ(panel.textHP->Text(), test.figures) << test.level;
        EXPECT_FLOAT_EQ(panel.progressBar->fillAmount, test.fill) << test.level;
        Quit();
    }
}

// At 10 a blow the first enemy of 320 needs 32 blows, which is more than thirty. At 10.7 the
// second needs exactly 30, since 29 * 10.7 = 310.3 falls short and 30 * 10.7 = 321 does not, and
// thirty is still good enough.
TEST_F(EnemyControllerTest, MoreThanThirtyBlowsOnOneEnemyCallTheGunWeak) {
    PatchLevels(R"({"hp": 320})");
    StartFight();
    const auto& listener = *Engine::Current()
                                .Scene()
                                .Spawn("Listener", [](SceneObject& it) { it.Add<WeakGunListener>(); })
                                .Find<WeakGunListener>();

    Slay();
    Saved().weaponDamage = 10.7;
    Slay();
    EXPECT_THAT(listener.verdicts, ElementsAre(true, true, false));
}

// Both pairs come to 50 percent, so 5, 7 and 9 become 7.5, 10.5 and 13.5. Halves go to the even
// neighbour: 8, 10 and 14. Plain rounding up would pay 11 for the middle one.
TEST_F(EnemyControllerTest, RewardsRoundHalvesToEven) {
    StartFight();
    // The Trading bonus of this run and the one banked by soft resets add up.
    for (const auto& [trading, banked] : {std::pair{50.0, 0.0}, {30.0, 20.0}}) {
        Stat(UpgradeType::Trading).value = trading;
        Saved().softResetTradingValue = banked;
        for (const auto& [reward, paid] : {std::pair{5.0, 8.0}, {7.0, 10.0}, {9.0, 14.0}}) {
            EXPECT_EQ(EnemyManager::Instance->AddTradingBonus(reward), paid) << reward << " with " << trading;
        }
    }
}

// A range that starts at zero and a list with a single number both lead to the plain size of 1.
TEST_F(EnemyControllerTest, EachArrivalDrawsItsSizeFromTheConfiguredRange) {
    struct Case {
        const char* scale;
        float smallest;
        float largest;
    };
    for (const Case& test : {Case{"[0.8, 1.2]", 0.8F, 1.2F}, Case{"[0, 1.2]", 1.0F, 1.0F}, Case{"[1.0]", 1.0F, 1.0F}}) {
        PatchLevels(R"({"scale": )" + std::string(test.scale) + "}");
        StartFight();
        std::vector<float> sizes;
        for (int enemy = 0; enemy < 4; ++enemy) {
            const Vec2 scale = Target().Object().scale;
            EXPECT_EQ(scale.x, scale.y) << test.scale;
            sizes.push_back(scale.x);
            Slay();
        }
        EXPECT_THAT(sizes, Each(AllOf(Ge(test.smallest), Le(test.largest)))) << test.scale;
        // With a real range no two arrivals in a row may share a size, which shows that it is
        // drawn anew; with a fixed size neighbours must be equal.
        EXPECT_EQ(std::ranges::adjacent_find(sizes) == sizes.end(), test.smallest != test.largest) << test.scale;
    }
}

// The saved health leaves out the 200 that the upgrade adds, but the share is taken from the full
// maximum: 1 percent of 1000 + 200 is 12, so 980 becomes 992. The second kill would give 1004 and
// is cut to 1000, the saved part of a full bar.
TEST_F(EnemyControllerTest, AKillHealsAShareOfTheMaximumButNeverBeyondIt) {
    PatchSettings(R"({"hp_percentage_recovery_per_kill": 1})");
    save.health = 980.0;
    StartFight();
    Stat(UpgradeType::Health).value = 200.0;
    Slay();
    EXPECT_EQ(Saved().health, 992.0);
    Slay();
    EXPECT_EQ(Saved().health, 1000.0);
}

// With 5 hit points even an automatic blow of half the gun's 10 kills at once, so each call to
// MakeDamage on a living enemy is one kill of a known kind. The high unlock count keeps the level
// from changing during the test.
TEST_F(EnemyControllerTest, WhatAKillCountsForDependsOnTheBlow) {
    PatchSettings(R"({"kills_to_get_prestige_point": 2, "concurrent_tasks_count": 3})");
    PatchLevels(R"({"hp": 5, "destroy_to_unlock_next": 99})");
    Configure("/game_data/quests", R"([{"id": 1, "type": "KILL_ENEMIES"}, {"id": 2, "type": "KILL_ENEMY"},
                                       {"id": 3, "type": "EARN_COINS"}])");
    // Quests exist only where there are clothes to win.
    Wear(BonusType::Armor, 1);
    save.questsSaveData = {
        {.questId = 1, .goal = 2}, {.questId = 2, .goal = 9, .enemyId = 0}, {.questId = 3, .goal = 99}};
    save.streakUnlocked = save.prestigeEnabled = save.questsEnabled = save.questsFeatureUnlocked = true;
    StartFight();
    // In order: streak, lifetime kills, prestige points to claim, then the progress of the three
    // quests.
    const auto tally = [] {
        const SaveData& now = Saved();
        return std::vector<double>{now.killStreak,
                                   static_cast<double>(now.persistentData.trees),
                                   now.prestigeAmountToClaim,
                                   now.questsSaveData.at(0).currentValue,
                                   now.questsSaveData.at(1).currentValue,
                                   now.questsSaveData.at(2).currentValue};
    };

    Target().MakeDamage(true, false, 0.0);
    EXPECT_THAT(tally(), ElementsAre(0, 0, 0, 0, 0, 8)) << "the chainsaw only earns coins";
    EXPECT_EQ(TimesHeard("player_hurt"), 0);
    Target().MakeDamage(false, true, 0.0);
    EXPECT_THAT(tally(), ElementsAre(0, 1, 0, 1, 1, 16)) << "an automatic swing is no part of a streak";

    // The reference is kept because Target() may name another enemy after the shot, and the second
    // blow has to reach the dead one.
    EnemyController& last = Target();
    Shoot();
    last.MakeDamage(false, false, 0.0);
    EXPECT_THAT(tally(), ElementsAre(1, 2, 1, 2, 2, 24)) << "an enemy dies only once";
    EXPECT_TRUE(Saved().questsSaveData.at(0).finished);

    Saved().coinMultiplierCountdown = 60;
    Slay();
    // The coin multiplier doubles 8 to 16, so the earnings go from 24 to 40. The first quest stays
    // at 2 because it is finished, and a third kill is not yet enough for a second prestige point.
    EXPECT_THAT(tally(), ElementsAre(2, 3, 1, 2, 3, 40));
    WaitForCoins();
    EXPECT_NEAR(Saved().softAmount, 40.0, 1e-9);
    // The panel already includes the multiplier, and its kill count leaves out the chainsaw's
    // victim.
    EXPECT_EQ(TextOf("EnemyPanel/Reward"), "16");
    EXPECT_EQ(TextOf("EnemyPanel/Kills"), "3");
}

TEST_F(EnemyControllerTest, AttacksComeAtTheIntervalAndArmourSoftensThem) {
    PatchLevels(R"({"damage": 15})");
    Configure("/game_data/prestige_upgrades", R"([{"id": "armor", "bonus_amount": [25], "cost": [1]}])");
    Wear(BonusType::Armor, 5);
    save.prestigeUpgradesSaveData = {{"armor", 0}};
    StartFight();

    std::vector<double> gaps;
    double last = 0.0;
    for (int hit = 1; hit <= 8; ++hit) {
        ASSERT_TRUE(WaitUntil([hit] { return Saved().health == 1000.0 - 7.0 * hit; }));
        // The exchange hands back the time of the previous hit while storing this one. For the
        // first hit that is 0, so the first gap covers the whole time since the clock started and
        // is checked apart from the others.
        gaps.push_back(Time::Game() - std::exchange(last, Time::Game()));
    }
    EXPECT_THAT(gaps.front(), AllOf(Ge(4.0), Le(5.5)));
    gaps.erase(gaps.begin());
    EXPECT_THAT(gaps, Each(AnyOf(DoubleNear(1.5, 0.05), DoubleNear(2.0, 0.05), DoubleNear(2.5, 0.05))));
    EXPECT_EQ(TimesHeard("attack_enemy1"), 8);
}

// Health clothes of 100 lie on top of the saved value, so a current health of exactly zero is
// saved as -100. Two hits of 700 exceed the 1100 in all, and the surplus of 300 must not show.
TEST_F(EnemyControllerTest, ADefeatLeavesExactlyNothingAndStopsTheFight) {
    PatchLevels(R"({"damage": 700, "no_of_enemies": [3]})");
    Wear(BonusType::HealthIncreased, 100);
    StartFight();
    ASSERT_TRUE(WaitUntil([] { return PlayerHealth::Current() <= 0.0; }));
    const int hits = TimesHeard("attack_enemy1");
    // Three enemies are still standing, so a fight that went on would be heard within these
    // seconds.
    Wait(6.0);
    EXPECT_EQ(Saved().health, -100.0);
    EXPECT_EQ(TimesHeard("attack_enemy1"), hits);
}

TEST_F(EnemyControllerTest, WithHealthHiddenAttacksDoNoHarmAndOnlyTheSecondEnemyLunges) {
    PatchSettings(R"({"show_player_health": false})");
    PatchLevels(R"({"damage": 700, "no_of_enemies": [3]})");
    StartFight();
    // An enemy counts as away when it has left its spawn point sideways; the small tolerance
    // absorbs rounding.
    const auto isAway = [](std::size_t i) {
        const EnemyManager& enemies = *EnemyManager::Instance;
        return std::abs(enemies.ActiveEnemies().at(i)->Object().WorldPosition().x -
                        enemies.spawnPoints[i]->WorldPosition().x) > 0.001F;
    };
    ASSERT_TRUE(WaitUntil([&] { return isAway(1); }));
    ASSERT_TRUE(WaitUntil([&] { return !isAway(1); }));
    // Here a timeout is the wanted outcome: for four seconds neither the first nor the third may
    // move.
    EXPECT_FALSE(WaitUntil([&] { return isAway(0) || isAway(2); }, 4.0));
    EXPECT_EQ(Saved().health, 1000.0);
}

}  // namespace
}  // namespace scrapline
