/*
 * Follows the health text and bar of the enemy panel through one fight against a wave of two. The
 * panel has to stay with the enemy in front when a second arrives, move on when the first dies,
 * and start afresh after a defeat and restart. Timing matters throughout, since the first blow
 * must land while the first enemy still stands alone.
 */
#include "gameplay/enemies/UIEnemyInfo.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/widgets/Image.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

constexpr char Health[] = "EnemyPanel/Health";

// A wave of two enemies of 25 hit points, which a gun of 10 fells in three blows, and whose blows take 300.
class EnemyPanelTest : public FightTest {
protected:
    EnemyPanelTest() { PatchLevels(R"({"damage": 300, "attack_interval": 1, "no_of_enemies": [2]})"); }

    static std::size_t WaveSize() { return EnemyManager::Instance->ActiveEnemies().size(); }
    static float Bar() { return EnemyManager::Instance->enemyInfo->progressBar->fillAmount; }
};

TEST_F(EnemyPanelTest, ItShowsTheEnemyInFrontFromTheMomentItStepsUp) {
    // Start is used in place of StartFight to catch the moment when just one enemy has arrived.
    Start(save);
    ASSERT_TRUE(WaitUntil([] { return WaveSize() == 1; }));
    Step(2);
    EXPECT_EQ(TextOf(Health), "25/25") << "the first of the wave";
    // Held on to because Target() moves to the second enemy once the first is dead.
    const Handle<EnemyController> first = Target();
    Shoot();
    ASSERT_TRUE(WaitUntil([&] { return first->Health() < 25.0; }, 0.2));
    ASSERT_EQ(WaveSize(), 1U) << "the first was hit before the second came";
    ASSERT_TRUE(WaitUntil([] { return WaveSize() == 2; }));
    Step(2);
    EXPECT_EQ(TextOf(Health), "15/25") << "the second waits behind the first";

    Shoot(2);
    ASSERT_FALSE(first->IsAlive());
    EXPECT_EQ(TextOf(Health), "25/25");
    EXPECT_EQ(Bar(), 1.0F);
    ASSERT_TRUE(WaitUntil([] { return PlayerHealth::Current() < PlayerHealth::Max(); }, 5.0));
    EXPECT_EQ(TextOf(Health), "25/25") << "while the second strikes";

    // Four hits of 300 use up 1000 health, so the dialog comes without further help.
    Press("DefeatDialog/Panel/Choices/Restart", 10.0);
    ASSERT_TRUE(WaitUntil([] { return !IsVisible("DefeatDialog"); }, 1.0));
    EXPECT_EQ(TextOf(Health), "25/25") << "after the restart";
    EXPECT_EQ(Bar(), 1.0F);
    Shoot();
    EXPECT_EQ(TextOf(Health), "15/25");
}

}  // namespace
}  // namespace scrapline
