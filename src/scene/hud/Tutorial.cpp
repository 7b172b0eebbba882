#include "scene/hud/Tutorial.h"

#include "core/popups/PopupManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Toggle.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Dialog.h"

#include <algorithm>

namespace scrapline {
namespace {

using namespace kit;

// Where the pointer asks for taps until a step moves it to a control.
constexpr Vec2 OnTheEnemy{500.0F, 900.0F};

Vec2 CanvasPositionOf(const SceneObject& object) {
    return WorldToCanvas(object.WorldPosition());
}

// The overlay lies over every dialog, so its parts hide while anything but the fight or one of their own subjects is
// under them.
class HideOverStrangers : public Component {
public:
    explicit HideOverStrangers(std::vector<Handle<SceneObject>> subjects) : _subjects(std::move(subjects)) {}

private:
    void LateUpdate() override {
        const PointerTarget* under = Input::HitTest(CanvasPositionOf(Object())).target;
        Object().hidden = under != nullptr && std::ranges::count(_subjects, Handle<SceneObject>(under->Object())) == 0;
    }

    std::vector<Handle<SceneObject>> _subjects;
};

// Turns the hand to come from above where it would leave the screen.
class KeepHandOnScreen : public Component {
    void LateUpdate() override {
        constexpr float lowestFromBelow = 1120.0F;
        Object().rotation = CanvasPositionOf(Object()).y > lowestFromBelow ? 190.0F : -25.0F;
    }
};

std::vector<Handle<SceneObject>> PointerTargets(const GameScene& scene) {
    const TutorialManager& tutorial = scene.tutorial;
    std::vector<Handle<SceneObject>> targets{tutorial.upgradeMenu, tutorial.forgeMenu, tutorial.forgePopupButton,
                                             scene.popups.upgradePopup->weaponToggle->Object()};
    for (const TutUpgradePopupToggle& row : tutorial.upgradePopupToggles) {
        targets.push_back(row.upgradeButton);
    }
    return targets;
}

// A hand that taps over and over, and a ripple under its finger.
SceneObject& AddPointer(SceneObject& overlay, const GameScene& scene) {
    constexpr float period = 0.8F;
    constexpr float touch = 0.3F;
    SceneObject& pointer = AddGroup(overlay, "Pointer", FromCorner(OnTheEnemy));
    Image& ripple = AddImage(pointer, "Ripple", "ui/ring", {.size = {130.0F, 130.0F}});
    ripple.color = Cream;
    SceneObject& arm = AddGroup(pointer, "Arm");
    SceneObject& hand = AddImage(arm, "Hand", "ui/pointer", {.at = {0.0F, 10.0F}, .pivot = Anchor::Top}).Object();
    arm.Add<KeepHandOnScreen>();
    pointer.Add<HideOverStrangers>(PointerTargets(scene));
    pointer.Add<Animator>().AddState(
        "Tapping", Clip(period)
                       .Loop()
                       .MoveY(hand, {{0.0F, 36.0F}, {touch, 0.0F, Ease::In}, {period, 36.0F}})
                       .Scale(hand, {{0.2F, 1.0F}, {touch, 0.9F}, {0.5F, 1.0F}})
                       .Scale(ripple.Object(), {{touch, 0.2F}, {period, 1.1F, Ease::Out}})
                       .Alpha(ripple.Object(), {{0.0F, 0.0F}, {touch, 1.0F, Ease::Step}, {period, 0.0F, Ease::In}}));
    return pointer;
}

// Over the upgrade sheet, beside the soldier, whose advice it is.
void AddTalkBubble(TutorialController& controller, Handle<SceneObject> upgradeDialog) {
    SceneObject& bubble =
        AddImage(controller.Object(), "Bubble", "ui/bubble", FromCorner({496.0F, 460.0F}, {420.0F, 190.0F})).Object();
    AddImage(bubble, "Tail", "ui/bubble_tail", {.at = {-10.0F, -20.0F}, .anchor = Anchor::Left}).Object().rotation =
        90.0F;
    controller.bubbleTalkText = AddLabel(bubble, "Text", Inside(bubble, {22.0F, 16.0F}), InkText(28.0F));
    bubble.Add<Animator>().AddState("Opening", PopIn(bubble));
    bubble.Add<HideOverStrangers>(std::vector{std::move(upgradeDialog)});
    bubble.SetActive(false);
    controller.bubbleTalkObject = bubble;
}

// Each step leaves the player only the control that it teaches, so the coins go where they are needed. The settings
// hold the resets and stay shut to the very end. Buttons that a feature opens are not listed, as a finished step would
// open them.
std::vector<TutorialObjects> StepRestrictions(const HudParts& hud) {
    using Step = TutorialStepEnum;
    const std::vector everything{hud.upgrades, hud.forge, hud.map, hud.settings};
    return {
        {.step = Step::FIGHT_THE_LAST_ENEMY, .buttonsToDisable = everything},
        {.step = Step::TAP_MORE_TIMES, .buttonsToDisable = everything},
        {.step = Step::OPEN_UPGRADES,
         .buttonsToDisable = {hud.forge, hud.map, hud.settings},
         .buttonsToOffer = {hud.upgrades}},
        {.step = Step::MAKE_NEW_WEAPON,
         .buttonsToDisable = {hud.upgrades, hud.map, hud.settings},
         .buttonsToOffer = {hud.forge}},
        {.step = Step::GOOD_LUCK,
         .buttonsToDisable = {hud.settings},
         .buttonsToOffer = {hud.upgrades, hud.forge, hud.map}},
    };
}

}  // namespace

void BuildTutorial(GameScene& scene, HudParts& hud) {
    TutorialManager& tutorial = scene.tutorial;
    tutorial.upgradeMenu = hud.upgrades->Object();
    tutorial.forgeMenu = hud.forge->Object();
    tutorial.tutorialObjects = StepRestrictions(hud);

    auto& controller = AddLayer(scene.guidance, "Tutorial").Add<TutorialController>();
    AddTalkBubble(controller, scene.popups.upgradePopup->Object());
    controller.pointerUI = AddPointer(controller.Object(), scene);
    controller.SetActive(false);
    tutorial.tutorialController = controller;
}

}  // namespace scrapline
