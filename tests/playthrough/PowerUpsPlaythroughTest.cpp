/*
 * Plays the two power-ups, the held rage button and the chainsaw pickup, through the running
 * game's own buttons. A test patches the settings to short, round timers before it starts the
 * fight, so that damage and elapsed time can be worked out by hand. It then compares what Wounds()
 * reads off the front enemy, the live save and the counted sounds before and after the power-up is
 * used.
 */
#include "data/PrestigeUpgradeId.h"
#include "gameplay/player/PlayerManager.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

class PowerUpsPlaythroughTest : public FightTest {
protected:
    static constexpr char RageButton[] = "Rage/Hold";
    static constexpr char Pickup[] = "ChainsawPickup/Take";

    // What the enemy in front has lost.
    static double Wounds() {
        // Needs an enemy in front. The figure belongs to whichever enemy stands there now, so two
        // readings can be subtracted only while the same enemy lives.
        const EnemyController& enemy = *EnemyManager::Instance->FrontEnemy();
        return enemy.MaxHealth() - enemy.Health();
    }

    // Returns as soon as the named object is visible, or false once the limit has run out, so it
    // serves to prove absence as well as presence.
    [[nodiscard]] bool Appears(std::string_view name, double limit) {
        return WaitUntil([name] { return IsVisible(name); }, limit);
    }
};

TEST_F(PowerUpsPlaythroughTest, RageOpensWithItsLevelFillsWithPlayAndFiresWhileItIsHeld) {
    // The store gains 0.5 a second up to 2, so filling it from empty takes 4 seconds, and a held
    // button fires every 0.1 seconds.
    PatchSettings(R"({"rage_show_on_enemy": 2, "rage_gain_per_second": 0.5, "max_rage_time": 2,
                      "rage_speed_of_shooting_per_sec": 0.1})");
    // With this much health the second enemy outlives both bursts, which keeps the readings of
    // Wounds() comparable.
    Configure("/game_data/enemies/0/1/hp", "1000000");
    StartFight();
    EXPECT_FALSE(IsVisible(RageButton));

    Slay(3);
    Press("BottomBar/Map");
    Press("Levels/Level2");
    // The new enemy is shown first, until a tap.
    ASSERT_TRUE(WaitUntil([] { return IsVisible("NewEnemyCutscene/Prompt/Text"); }, 10.0));
    // The cap on taps lets a cutscene that does not end fail in the wait below instead of looping
    // forever.
    for (int tap = 0; tap < 30 && EnemyManager::Instance->IsCutscenePlaying(); ++tap) {
        Shoot();
    }
    ASSERT_TRUE(WaitUntil([] { return !EnemyManager::Instance->IsCutscenePlaying(); }));
    ASSERT_TRUE(IsVisible(RageButton));
    ASSERT_TRUE(WaitUntil([] { return Saved().shootingSpreeTime == 2.0F; }, 5.0));
    // Another second of gain would bring 2.5 if the store were not capped at 2.
    Wait(1.0);
    EXPECT_EQ(TextOf("Rage/Hold/Face/Text"), "2.00") << "the store is full";

    const double before = Wounds();
    // One second at a shot per tenth is about 10 shots of 10 damage, and it drains the store from
    // 2 to about 1.
    Hold(RageButton, 1.0);
    EXPECT_NEAR(Wounds() - before, 95.0, 10.0) << "a full blow of 10 every tenth of a second";
    EXPECT_NEAR(Saved().shootingSpreeTime, 1.0F, 0.05F);
    EXPECT_EQ(Saved().shootingSpreeTotalTime, Saved().shootingSpreeTime);
    const double released = Wounds();
    // Half a second at 0.5 a second adds 0.25, which brings the store to about 1.25.
    Wait(0.5);
    EXPECT_EQ(Wounds(), released) << "letting go stops the shots";
    EXPECT_GT(Saved().shootingSpreeTime, 1.2F) << "and the store fills again";

    // Held for longer than it lasts, it runs dry by itself and the store starts again from nothing.
    Hold(RageButton, 3.0);
    EXPECT_NEAR(Wounds() - released, 125.0, 10.0) << "the second and a quarter that was left";
    EXPECT_FALSE(PlayerManager::Instance->IsRageActive());
    // The store is dry after about 1.25 of the 3 seconds, and the remaining 1.75 put back about
    // 0.875, still below 1.
    EXPECT_LT(Saved().shootingSpreeTime, 1.0F);
}

TEST_F(PowerUpsPlaythroughTest, TheChainsawBoughtInTheTreeComesByItselfFellsEnemiesAndCountsForItsTask) {
    // The pickup is due after 3 seconds, so a limit of 4 is long enough to tell whether it comes.
    // The saw runs for 2 seconds and needs 0.3 for an enemy.
    PatchSettings(R"({"chainsaw_appear_timer": [3, 3], "chainsaw_disappear_timer": 5, "chainsaw_timer": 2,
                      "chainsaw_destroys_enemy_time": 0.3, "concurrent_tasks_count": 1})");
    Configure(
        "/game_data/quests",
        R"([{"id": 12, "type": "USE_CHAINSAW", "title": "quest.use_chainsaw", "amount_from": 1, "amount_to": 1}])");
    Configure("/game_data/customize_items",
              R"([{"id": "Slippers", "category": "Feet", "bonus_type": "COIN_REWARD", "bonus_amount": 5}])");
    save.prestigeEnabled = true;
    save.questsEnabled = true;
    save.prestigeAmount = 100.0;
    // Dealt before the chainsaw was to be had, it waits for one.
    save.questsSaveData = {{.questId = 12, .goal = 1.0}};
    StartFight();
    EXPECT_FALSE(Appears(Pickup, 4.0)) << "not before the upgrade is bought";

    Press("PrestigeTree");
    // Both nodes are paid for out of the 100 points given above.
    for (const char* node : {PrestigeUpgradeId::AdditionalInitialDamage, PrestigeUpgradeId::EnemyInstantKill}) {
        Press(node);
        Press("InfoDialog/Panel/Buy");
    }
    Press("PrestigeTreeDialog/Panel/Continue");
    ASSERT_TRUE(Appears(Pickup, 4.0));

    // The count of sounds runs on from the start of the game, so the deaths are taken as a
    // difference.
    const int deaths = TimesHeard("enemy_die");
    const auto coins = Saved().softAmount;
    Press(Pickup);
    // Half a second longer than the saw runs, so its stop sound has been heard too. At 0.3 seconds
    // an enemy there is time for about six, and three are enough.
    Wait(2.5);
    EXPECT_GE(TimesHeard("enemy_die") - deaths, 3) << "without a single tap";
    EXPECT_EQ(TimesHeard("motor_saw_stop"), 1);
    WaitForCoins();
    EXPECT_GT(Saved().softAmount, coins);
    ASSERT_EQ(Saved().questsSaveData.size(), 1U);
    EXPECT_TRUE(Saved().questsSaveData.front().finished);
    EXPECT_TRUE(IsVisible("Tasks/Face/Badge"));

    // Read again here because the saw has changed which enemy is in front.
    const double before = Wounds();
    Shoot();
    EXPECT_EQ(Wounds() - before, 10.0) << "the gun is back in his hands";
}

}  // namespace
}  // namespace scrapline
