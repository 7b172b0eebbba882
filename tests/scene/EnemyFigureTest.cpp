/*
 * Builds enemy figures without a battle around them and counts how often their animations report a
 * strike or a fall. Spawn hands every figure callbacks to the same two counters, so a test reads
 * totals over all its figures. Triggers start the animations, and the waits let them play out
 * before the counters are read.
 */
#include "scene/characters/EnemyFigure.h"

#include "platform/engine/Engine.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class EnemyFigureTest : public GameTest {
protected:
    void SetUp() override { BeginStart(); }

    Animator& Spawn(int id) {
        Animator* animator = nullptr;
        // The callback writes to a local variable, so it has to run before Spawn returns.
        Engine::Current().Overlay().Spawn("Enemy", [&](SceneObject& enemy) {
            animator = &BuildEnemyFigure(
                            enemy, id, [this] { ++strikes; }, [this] { ++falls; })
                            .animator;
        });
        return *animator;
    }

    int strikes = 0;
    int falls = 0;
};

TEST_F(EnemyFigureTest, EveryEnemyHasItsPicturesAndStrikesAndFallsOnce) {
    std::vector<Animator*> animators;
    for (int id = 0; id < EnemyFigure::Count; ++id) {
        EXPECT_TRUE(EnemyIcon(id)) << id;
        EnemyDeathEffect(id).Instantiate(Engine::Current().Overlay());
        animators.push_back(&Spawn(id));
        animators.back()->SetTrigger("Attack");
    }
    Wait(2.0);
    // One strike per figure. A repeated attack would raise the total.
    EXPECT_EQ(strikes, EnemyFigure::Count);

    for (Animator* animator : animators) {
        EXPECT_TRUE(animator->IsIn(EnemyFigure::IdleState));
        animator->SetTrigger("Destroyed");
    }
    Wait(0.7);
    EXPECT_EQ(falls, EnemyFigure::Count);
}

TEST_F(EnemyFigureTest, RapidFireCancelsNeitherAnAttackNorADeathButADeathCancelsAnAttack) {
    Animator& animator = Spawn(0);
    const auto shootForASecond = [&] {
        // Ten hits, a tenth of a second apart, fall within the attack or death under way.
        for (int shot = 0; shot < 10; ++shot) {
            animator.SetTrigger("Hit");
            Wait(0.1);
        }
    };
    animator.SetTrigger("Attack");
    shootForASecond();
    EXPECT_EQ(strikes, 1);

    animator.SetTrigger("Attack");
    // The attack is under way but has not struck yet. The death must stop it and also ignore the
    // attack triggered right after, so the count stays at 1.
    Wait(0.3);
    animator.SetTrigger("Destroyed");
    animator.SetTrigger("Attack");
    shootForASecond();
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(falls, 1);
}

}  // namespace
}  // namespace scrapline
