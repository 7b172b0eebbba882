/*
 * Builds small state machines and a timeline on scene objects, advances the engine by one long
 * frame or by steps, and compares the noted events and the resulting pose. The fixture keeps
 * handles to the object and its animator, so a test can set triggers or switch activation once the
 * scene is loaded. Taking the notes also empties them, so a later read shows just what came since.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "support/EngineTest.h"

namespace scrapline {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void LoadAnimator(const std::function<void(Animator&, SceneObject&)>& build) {
        Load([this, build](SceneObject& root) {
            figure = root.AddChild("Figure");
            animator = figure->Add<Animator>();
            build(*animator, *figure);
        });
    }

    Handle<SceneObject> figure;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, ALongFrameFiresEveryEventOnceAndInOrderAcrossStatesAndLoops) {
    LoadAnimator([this](Animator& machine, SceneObject&) {
        // The events are added out of time order on purpose; they must still fire by time.
        machine.AddState("First", Clip(0.03F).AtEnd(Note("end")).Event(0.02F, Note("b")).Event(0.0F, Note("a")))
            .Then("Loop");
        machine.AddState("Loop", Clip(0.03F).Loop().Event(0.015F, Note("lap")));
    });
    // First uses up 0.03 s of the frame and leaves 0.07 s to Loop. Its event falls at 0.015, 0.045
    // and 0.075 s, so two laps fit and the third does not.
    Engine::Current().RunFrame(0.1);
    EXPECT_EQ(TakeNotes(), "a b end lap lap");
}

TEST_F(AnimatorTest, PlayRestartsAStateAndDropsTheEventsItHadNotReached) {
    LoadAnimator([this](Animator& machine, SceneObject&) {
        machine.AddState("Idle");
        machine.AddState("Shoot", Clip(0.2F).Event(0.05F, Note("hit"))).Then("Idle");
    });
    animator->Play("Shoot");
    // Four steps would pass the event at 0.05 s if the second Play did not start the clip again
    // from zero.
    Step(2);
    animator->Play("Shoot");
    Step(2);
    EXPECT_EQ(TakeNotes(), "");
    Wait(1.0);
    EXPECT_EQ(TakeNotes(), "hit");
    EXPECT_TRUE(animator->IsIn("Idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndDeactivationForgetsEverything) {
    LoadAnimator([](Animator& machine, SceneObject& object) {
        machine.AddState("Opening", Clip(0.5F)).Then("Open");
        machine.AddState("Open").OnTrigger("Close", "Closed");
        machine.AddState("Closed", Clip().MoveX(object, 40.0F));
    });
    // Opening has no transition for this trigger, so it stays set until Open takes it and moves on
    // to Closed.
    animator->SetTrigger("Close");
    Wait(1.0);
    EXPECT_EQ(figure->AnchoredPosition().x, 40.0F);

    animator->SetTrigger("Close");
    // Deactivation puts the pose back and clears the waiting trigger, and one set while inactive
    // is dropped too. Otherwise the machine would run through Open to Closed again.
    figure->SetActive(false);
    EXPECT_EQ(figure->AnchoredPosition().x, 0.0F);
    animator->SetTrigger("Close");
    figure->SetActive(true);
    Wait(1.0);
    EXPECT_TRUE(animator->IsIn("Open"));
}

TEST_F(AnimatorTest, AnEventThatDeactivatesItsObjectEndsTheClip) {
    LoadAnimator([this](Animator& machine, SceneObject& object) {
        machine.AddState(
            "Dying",
            Clip(0.05F).Alpha(object, 0.5F).Event(0.01F, [&object] { object.SetActive(false); }).AtEnd(Note("late")));
    });
    // The frame is longer than the clip, yet neither the end note nor the faded alpha may survive
    // the event at 0.01 s.
    Engine::Current().RunFrame(0.1);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(figure->pose.tint.a, 1.0F);
}

TEST_F(AnimatorTest, LayersAddUpShareATriggerAndStayInAFinalState) {
    LoadAnimator([](Animator& machine, SceneObject& object) {
        machine.AddState("Idle");
        machine.AddState("Dead", Clip().MoveY(object, 10.0F)).Final();
        machine.OnTrigger("Die", "Dead").OnTrigger("Rise", "Idle");
        machine.AddLayer().AddState("Calm").OnTrigger("Die", "Limp");
        machine.AddState("Limp", Clip().MoveY(object, 0.0F)).Blend("Slack", Clip().MoveY(object, 4.0F));
    });
    animator->SetTrigger("Die");
    animator->SetFloat("Slack", 0.5F);
    Step();
    // Dead is final and ignores Rise. It gives 10, and Limp, halfway between 0 and 4, adds 2.
    animator->SetTrigger("Rise");
    Step();
    EXPECT_EQ(figure->AnchoredPosition().y, 12.0F);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndGoesOnFromThere) {
    LoadAnimator([](Animator& machine, SceneObject& object) {
        machine.AddState("Sweep", Clip(1.0F).MoveX(object, {{0.0F, 0.0F}, {1.0F, 60.0F, Ease::Linear}}));
    });
    Step(10);
    animator->SetEnabled(false);
    Step(10);
    animator->SetEnabled(true);
    Step(5);
    // The ten disabled steps do not count: 15 steps of a sixtieth of a second at 60 units a second
    // make 15.
    EXPECT_NEAR(figure->AnchoredPosition().x, 15.0F, 0.01F);
}

TEST_F(AnimatorTest, ATimelinePausesAtItsSignalAndStartsOverWhenActivated) {
    Handle<Timeline> timeline;
    Load([&](SceneObject& root) {
        timeline = root.AddChild("Cutscene").Add<Timeline>();
        timeline->clip = Clip(0.1F)
                             .Event(0.0F, Note("begin"))
                             .Event(0.02F, Call(*timeline, &Timeline::Pause))
                             .Event(0.03F, Note("after"));
    });
    // The pause at 0.02 s must hold back the event at 0.03 s although the same frame reaches past
    // it.
    Engine::Current().RunFrame(0.1);
    Wait(1.0);
    EXPECT_EQ(TakeNotes(), "begin");
    timeline->Resume();
    Wait(1.0);
    timeline->SetActive(false);
    timeline->SetActive(true);
    Wait(1.0);
    EXPECT_EQ(TakeNotes(), "after begin");
}

}  // namespace
}  // namespace scrapline
