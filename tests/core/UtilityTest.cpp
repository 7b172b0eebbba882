/*
 * Checks the object pool, the singleton set-up, the pulsing scale and the weighted draw. Except
 * for the draw, the tests build their scene in a function given to Load, and loading the scene
 * "Test" again runs that function once more. Handles captured there tell live objects from
 * destroyed ones, because a handle turns false once its object is gone.
 */
#include <optional>

#include "core/motion/ScaleAnimation.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/ObjectPoolManager.h"
#include "core/utility/WeightedChanceExecutor.h"
#include "support/EngineTest.h"

namespace scrapline {
namespace {

class UtilityTest : public EngineTest {
protected:
    // A badge that pulses from 1 to 1.2 and back over `time`, on the given curve or the component's own.
    Handle<SceneObject> LoadPulse(float time, std::optional<Curve> curve = std::nullopt) {
        Handle<SceneObject> object;
        Load([&](SceneObject& root) {
            object = root.AddChild("Badge");
            auto& pulse = object->Add<ScaleAnimation>();
            pulse.minValue = 1.0F;
            pulse.maxValue = 1.2F;
            pulse.time = time;
            if (curve) {
                pulse.animationCurve = *curve;
            }
        });
        return object;
    }
};

TEST_F(UtilityTest, ThePoolHandsOutInactiveCopiesAndGrowsWhenAllAreInUse) {
    Load([](SceneObject& root) {
        const Template<SceneObject> coin("Coin", [](SceneObject& object) -> SceneObject& { return object; });
        // The pool starts with a single coin, so the second request below can only be met by
        // making another.
        root.AddChild("Pool").Add<ObjectPoolManager>().itemsToPool = {{coin, root.AddChild("Coins"), 1}};
    });
    ObjectPoolManager& pool = *ObjectPoolManager::Instance;
    SceneObject* first = pool.GetPooledObject("Coin");
    first->SetActive(true);
    SceneObject* second = pool.GetPooledObject("Coin");
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsActive());
    // Hiding makes both coins free again, and the search then finds the older one first.
    pool.HideAllObjects();
    EXPECT_EQ(pool.GetPooledObject("Coin"), first);
    EXPECT_EQ(pool.GetPooledObject("Gem"), nullptr);
}

TEST_F(UtilityTest, TheFirstLiveManagerWinsAndTheNextSceneTakesOver) {
    Handle<ObjectPoolManager> first;
    Handle<ObjectPoolManager> second;
    Load([&](SceneObject& root) {
        first = root.AddChild("First").Add<ObjectPoolManager>();
        second = root.AddChild("Second").Add<ObjectPoolManager>();
    });
    // The first round checks the scene as loaded, the second the one loaded at the end of the
    // first, where both handles have been assigned anew.
    for (int load = 0; load < 2; ++load) {
        EXPECT_TRUE(first);
        EXPECT_EQ(ObjectPoolManager::Instance, first);
        EXPECT_FALSE(second);
        Engine::Current().LoadScene("Test");
        Step();
    }
}

// A manager that outlives its scene, as the data manager does.
struct LastingManager : Component {
    static inline Handle<LastingManager> Instance;
    void Awake() override { SetupSingleton(*this, Instance, true); }
};

TEST_F(UtilityTest, AManagerThatOutlivesItsSceneKeepsItsWholeBranchAndNoSecondCopy) {
    Handle<SceneObject> branch;
    Handle<SceneObject> latest;
    Load([&](SceneObject& root) {
        SceneObject& managers = root.AddChild("Managers");
        managers.AddChild("Clock");
        latest = managers.AddChild("Data");
        latest->Add<LastingManager>();
        // The function runs again on the second load, so branch keeps the first scene's object
        // while latest moves on to the new copy.
        if (!branch) {
            branch = managers;
        }
    });
    const Handle<LastingManager> first = LastingManager::Instance;
    const Handle<SceneObject> firstData = latest;
    Engine::Current().LoadScene("Test");
    Step();
    ASSERT_TRUE(branch);
    // Clock has no lasting component of its own; it stays because the branch above the manager is
    // kept as a whole.
    EXPECT_EQ(branch->Children().size(), 2U);
    EXPECT_TRUE(firstData);
    EXPECT_NE(latest, firstData);
    EXPECT_FALSE(latest);
    EXPECT_EQ(LastingManager::Instance, first);
}

TEST_F(UtilityTest, APulseGoesOutAndComesBack) {
    const Handle<SceneObject> object = LoadPulse(0.5F);
    Wait(0.5);
    EXPECT_NEAR(object->scale.x, 1.2F, 0.01F);
    Wait(0.5);
    EXPECT_NEAR(object->scale.x, 1.0F, 0.01F);
}

TEST_F(UtilityTest, AFrameLongerThanAPulseStopsItAtTheEndAndTurnsItBack) {
    const Handle<SceneObject> object = LoadPulse(0.04F, Curve{{0.0F, 0.0F}, {1.0F, 1.0F, Ease::Linear}});
    // The pulse takes 0.04 and the frame 0.1. The scale stops at exactly 1.2, and the 0.06 left
    // over is not spent on the way back.
    RunFrame(0.1);
    EXPECT_FLOAT_EQ(object->scale.x, 1.2F);
    RunFrame(0.01);
    // 0.01 of 0.04 is a quarter of the way back: 1.2 - 0.25 * 0.2 = 1.15. This holds only on the
    // linear curve given above.
    EXPECT_NEAR(object->scale.x, 1.15F, 1e-4F);
}

TEST(WeightedChanceExecutor, PicksByWeightAndTheFirstWhenNothingWeighsAnything) {
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail at random.
    Random::Global().Seed(1);
    const auto tally = [](std::array<double, 3> weights) {
        std::array<int, 3> picks{};
        for (int draw = 0; draw < 4000; ++draw) {
            WeightedChanceExecutor({{[&] { ++picks[0]; }, weights[0]},
                                    {[&] { ++picks[1]; }, weights[1]},
                                    {[&] { ++picks[2]; }, weights[2]}})
                .Execute();
        }
        return picks;
    };
    const auto picks = tally({1, 0, 3});
    // A weight of 1 out of 4 should win about 1000 of 4000 draws.
    EXPECT_NEAR(picks[0], 1000, 100);
    // The first and third together account for every draw, so the one with weight zero was not
    // picked.
    EXPECT_EQ(picks[0] + picks[2], 4000);
    EXPECT_EQ(tally({0, 0, 0})[0], 4000);
}

}  // namespace
}  // namespace scrapline
