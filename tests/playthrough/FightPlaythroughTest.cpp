/*
 * Plays one fight from the first kill through healing and defeat to a restart, with the first
 * enemy's numbers set so that each stage comes quickly. The steps build on each other: coins from
 * the kills pay for the heal, and the level reached must outlast the defeat.
 */
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class FightPlaythrough : public GameTest {
protected:
    bool TapUntil(const std::function<bool()>& done) {
        constexpr int mostTaps = 400;
        // The condition is checked before each tap, so nothing is tapped once it holds, and the
        // limit of 400 turns a fight that never ends into a failure.
        for (int tap = 0; tap < mostTaps && !done(); ++tap) {
            Tap(Vec2{360.0F, 690.0F});
            Step(3);
        }
        return done();
    }

    static bool EnemyStands() { return EnemyManager::Instance->FirstLiveEnemy() != nullptr; }
};

TEST_F(FightPlaythrough, FromTheFirstKillToADefeatAndARestart) {
    Configure("/game_data/enemies/0/0/reward", "20");
    Configure("/game_data/enemies/0/0/damage", "150");
    Configure("/game_data/enemies/0/0/attack_interval", "1");
    Configure("/game_data/enemies/0/0/destroy_to_unlock_next", "3");
    Start(TutorialDone());
    // Without this wait, the next check for no enemy standing could pass before one had appeared.
    ASSERT_TRUE(WaitUntil(EnemyStands));

    ASSERT_TRUE(TapUntil(std::not_fn(EnemyStands)));
    EXPECT_EQ(Saved().softAmount, 0.0) << "the coins are still in the air";
    ASSERT_TRUE(WaitUntil(EnemyStands, 2.0));
    ASSERT_TRUE(WaitUntil([] { return TextOf("TopBar/Coins").starts_with("20"); }, 3.0));

    ASSERT_TRUE(TapUntil([] { return Saved().level == 1; }));
    EXPECT_TRUE(IsVisible("BottomBar/Map/Face/Badge"));

    Press("Medic/Offer/Heal", 30.0);
    EXPECT_EQ(PlayerHealth::Current(), PlayerHealth::Max());
    // Three kills at 20 coins bring 60, so less than that means the heal was paid for.
    EXPECT_LT(Saved().softAmount, 60.0);

    Press("DefeatDialog/Panel/Choices/Restart", 30.0);
    ASSERT_TRUE(WaitUntil([] { return !IsVisible("DefeatDialog") && !IsVisible("Medic"); }, 1.0));
    EXPECT_EQ(PlayerHealth::Current(), PlayerHealth::Max());
    EXPECT_EQ(Saved().level, 1);
    EXPECT_TRUE(WaitUntil([] { return PlayerHealth::Current() < PlayerHealth::Max(); })) << "the enemies fight on";
    EXPECT_TRUE(TapUntil(std::not_fn(EnemyStands)));
}

}  // namespace
}  // namespace scrapline
