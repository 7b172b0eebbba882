/*
 * Puts the soldier and the drone on a bare stage and checks what their animations report, what the
 * wardrobe holds and where the muzzle sits. SetUp registers a scene whose builder makes both
 * figures, loads it and steps the engine, so the tests find `soldier` and `drone` filled. The
 * callbacks write names into `events`, whose order shows the course of an animation.
 */
#include "scene/characters/SoldierFigure.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "scene/characters/DroneFigure.h"
#include "scene/characters/HeldGun.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class SoldierFigureTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.launch = launch, .substitute = {}, .start = [this](Engine& engine) {
                    engine.RegisterScene("Stage", [this](SceneObject& scene) { Build(scene); });
                    engine.LoadScene("Stage");
                }});
        Step(2);
    }

    void Build(SceneObject& scene) {
        soldier.emplace(BuildSoldierFigure(scene, {Note("chop"), Note("rage"), Note("done"), Note("whoosh")}));
        drone = &BuildDroneFigure(scene, {Note("drone"), Note("drone done")});
    }

    // The action keeps its own copy of the name, since it runs long after this call has ended.
    Action Note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    // Empty until the scene is built, because the figure can only be made inside a scene.
    std::optional<SoldierFigure> soldier;
    Animator* drone = nullptr;
    std::vector<std::string> events;
};

TEST_F(SoldierFigureTest, EveryShotHitsAtOnceAndEndsInIdleWhateverElseHeIsDoing) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> shots{
        {"Shoot", {"chop", "done"}}, {"SlowShoot", {"chop", "whoosh", "done"}}, {"Rage", {"rage"}}};
    for (const auto& [state, expected] : shots) {
        for (const char* parameter : {"Damage", "FastChop", "Rage", "Chainsaw"}) {
            SCOPED_TRACE(std::string(state) + " with " + parameter);
            events.clear();
            soldier->animator.Restart();
            soldier->animator.Play(state);
            soldier->animator.SetBool(parameter, true);
            Step();
            // After a single step exactly the first event may be there: the hit comes at once, and
            // the rest only later. Each shot is tried with each parameter switched on, twelve
            // pairs in all.
            EXPECT_THAT(events, ElementsAre(expected.front()));
            Wait(1.0);
            EXPECT_EQ(events, expected);
            EXPECT_TRUE(soldier->animator.IsIn("Idle"));
        }
    }
}

TEST_F(SoldierFigureTest, EveryItemHasAnIconAndShowsInExactlyOneSlot) {
    std::vector<ItemName> items{ItemName::None};
    for (const ClothingItemCategory& slot : soldier->wardrobe) {
        EXPECT_FALSE(slot.defaultObjects.empty()) << NameOf(slot.category);
        for (const ClothingItem& item : slot.items) {
            items.push_back(item.id);
            EXPECT_TRUE(Sprite("items/" + std::string(NameOf(item.id))));
        }
    }
    // Comparing the lists in order proves that no item is missing or sits in two slots. It also
    // ties the order of the wardrobe to that of ItemName, with None first.
    EXPECT_EQ(items, ValuesOf<ItemName>());
}

TEST_F(SoldierFigureTest, TheMuzzleFollowsTheGunInHisHands) {
    const SceneObject& muzzle = *soldier->gun.Object().Find<HeldGun>()->muzzle;
    const float pistolEnd = muzzle.position.x;
    for (const Sprite& gun : GunSprites()) {
        soldier->gun.sprite = gun;
        // The size and the muzzle follow a new sprite only when the engine steps.
        Step();
        EXPECT_EQ(gun.Size(), soldier->gun.Object().size) << gun.Info().name;
        EXPECT_GE(muzzle.position.x, pistolEnd) << gun.Info().name;
    }
    // Checked for the last gun, because a muzzle that never moved would pass the comparison in the
    // loop.
    EXPECT_GT(muzzle.position.x, pistolEnd);
}

TEST_F(SoldierFigureTest, TheDroneFiresOnceForATrigger) {
    drone->SetTrigger("Shoot");
    // Long enough for a second shot to show, should the trigger not be used up by the first.
    Wait(2.0);
    EXPECT_THAT(events, ElementsAre("drone", "drone done"));
}

}  // namespace
}  // namespace scrapline
