/*
 * Puts a tappable chainsaw on the main HUD as a group that starts inactive, with a separate burst
 * for the moment it is collected. The ChainsawController on the root receives both parts and the
 * animator, and the tap and the pop-up animation call back into it. The game manager gets the
 * controller last, once its references are set.
 */
#include "scene/hud/ChainsawPickup.h"

#include "gameplay/GameManager.h"
#include "gameplay/powerups/ChainsawController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Particles.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Theme.h"

namespace scrapline {
namespace {

// The outer control has the 150 by 116 size and is what gets made pressable, with the face passed
// beside it. The rays and the glow are larger than that, so they spill past the control's bounds.
SceneObject& AddChainsaw(SceneObject& root, Action onTap) {
    SceneObject& control = kit::AddGroup(root, "Take", {.size = {150.0F, 116.0F}});
    SceneObject& face = kit::AddGroup(control, "Face");
    kit::AddRays(face, {.size = Vec2{230.0F}}, kit::CoinColor);
    kit::AddImage(face, "Glow", "ui/glow", {.size = Vec2{170.0F}}).color = kit::Cream;
    SceneObject& saw = kit::AddImage(face, "Saw", "chainsaw", {.size = {160.0F, 74.0F}}).Object();
    kit::Sway(saw, 9.0F, 0.4F);
    kit::Pulse(saw, 0.95F, 1.08F, 0.3F);
    kit::MakePressable(control, face, std::move(onTap));
    return control;
}

// A ring and a shower of sparks, of which nothing is left while the pickup waits out its time.
SceneObject& AddCollectedEffect(SceneObject& root) {
    // Both tracks of the ring share this length, so it reaches 2.2 times its size just as its
    // alpha reaches zero.
    constexpr float length = 0.4F;
    SceneObject& effect = kit::AddGroup(root, "Collected");
    effect.SetActive(false);
    Image& ring = kit::AddImage(effect, "Ring", "ui/ring");
    ring.color = kit::CoinColor;
    kit::AddGroup(effect, "Sparks")
        .Add<Particles>(Particles::Style{
            .sprite = Sprite("fx/spark"), .count = 16, .speed = {220.0F, 480.0F}, .gravity = 700.0F, .spin = 400.0F});
    effect.Add<Animator>().AddState("Bursting", Clip(length)
                                                    .Scale(ring.Object(), {{0.0F, 0.5F}, {length, 2.2F, Ease::Out}})
                                                    .Alpha(ring.Object(), {{0.0F, 1.0F}, {length, 0.0F}}));
    return effect;
}

}  // namespace

void BuildChainsawPickup(GameScene& scene) {
    SceneObject& root = kit::AddGroup(scene.mainHud, "ChainsawPickup", kit::FromCorner({345.0F, 940.0F}));
    root.SetActive(false);
    // The controller has to exist before the parts, because the tap and hide callbacks bind to
    // this instance.
    auto& pickup = root.Add<ChainsawController>();
    pickup.objectChainsaw = AddChainsaw(root, Call(pickup, &ChainsawController::Activate));
    pickup.objectCollected = AddCollectedEffect(root);
    pickup.animator = kit::AnimatePopUp(root, Call(pickup, &ChainsawController::Hide));
    scene.game.chainsawController = pickup;
}

}  // namespace scrapline
