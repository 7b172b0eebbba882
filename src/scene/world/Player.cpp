/*
 * Assembles the camera, the soldier, his double and his drone, and connects the events of their
 * figures to the gameplay controllers. The camera's animator also carries the poses that other
 * objects take while the upgrade sheet is up, one layer for each, so a single parameter moves them
 * together with the pan. The camera must therefore exist before anything else asks for such a
 * pose.
 */
#include "scene/world/Player.h"

#include <string>
#include <utility>

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/ShadowController.h"
#include "gameplay/player/UISpeechBubble.h"
#include "gameplay/player/WardrobeController.h"
#include "gameplay/powerups/CompanionController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Camera.h"
#include "scene/GameScene.h"
#include "scene/characters/DroneFigure.h"
#include "scene/characters/SoldierAim.h"
#include "scene/characters/SoldierFigure.h"
#include "scene/hud/SpeechBubble.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Theme.h"

namespace scrapline {
namespace {

constexpr Vec2 SoldierFeet{170.0F, 980.0F};
// 60 to the left of the soldier and 30 higher, so the double seems to stand a little behind him.
constexpr Vec2 ShadowFeet{110.0F, 950.0F};
constexpr Vec2 DronePlace{305.0F, 670.0F};  // under his speech bubble, clear of the faces behind the front enemy
// Brings the fighters' feet just above the upgrade sheet.
constexpr float UpgradeViewDrop = 322.0F;
// Keeps the drone from rising behind the enemy panel in that view.
constexpr float DroneDive = 56.0F;

// Gives the animator's last layer a state for the fight and one that holds the pose while the upgrade sheet is up.
void AddUpgradeView(Animator& animator, const std::string& subject, Clip pose) {
    // Shared by the camera and everything posed with it, so they set off and arrive together in
    // both directions.
    constexpr float panTime = 0.2F;
    // The subject's name keeps the states of different layers apart: the drone gets "DroneInFight"
    // and "DroneInUpgradeView".
    const AnimatorId fight(subject + "InFight");
    const AnimatorId upgrades(subject + "InUpgradeView");
    // The fight state has no clip, so it holds no pose and the object is left to its normal place.
    animator.AddState(fight).When(AnimationHash::Upgrade, true, upgrades, panTime);
    animator.AddState(upgrades, std::move(pose)).When(AnimationHash::Upgrade, false, fight, panTime);
}

// Adds a new layer to the camera's animator and fills that one. The animator is used without a
// check, so `AddCamera` must have run. The pose has to be given for the subject whose name is
// used.
void PoseInUpgradeView(GameScene& scene, const SceneObject& subject, Clip pose) {
    AddUpgradeView(scene.game.virtualCameraObject->Find<Animator>()->AddLayer(), subject.name, std::move(pose));
}

void AddCamera(GameScene& scene) {
    SceneObject& eye = scene.managers.AddChild("Camera");
    auto& animator = eye.Add<Animator>();
    // The camera sinks by 322, so the stage appears to rise by as much: the soldier's feet at 980
    // are seen where 658 was.
    AddUpgradeView(animator, eye.name, Clip().MoveY(eye, UpgradeViewDrop));
    eye.Add<CameraShake>().SetEnabled(false);
    eye.Add<Camera>().stage = scene.stage;
    eye.Add<CameraController>().animator = animator;
    // `PoseInUpgradeView` finds the animator through this handle.
    scene.game.virtualCameraObject = eye;
}

void AddShadow(GameScene& scene) {
    constexpr float length = 0.5F;
    constexpr float shotTime = 0.15F;
    SceneObject& object = kit::AddGroup(scene.stage, "Double", kit::FromCorner(ShadowFeet));
    object.SetActive(false);
    object.tint = Color::Hex(0x6A5A96, 0.7F);
    // Built without callbacks, so the figure's own animation reports no hits. The double's hits
    // come from the clip below.
    SoldierFigure figure = BuildSoldierFigure(object, {});
    object.Add<WardrobeController>().itemCategories = std::move(figure.wardrobe);

    auto& shadow = object.Add<ShadowController>();
    shadow.axe = figure.gun;
    shadow.animator = object.Add<Animator>();
    // The double has two animators: this outer one fades it and times the hit, the figure's inner
    // one plays the shot. It fades in for 0.15 s, shoots and hits when it is clearest, and is
    // invisible again at 0.5 s. `ChoppingDone` is tied to the end of the clip, so it follows the
    // fade even if the length changes.
    shadow.animator->AddState(AnimationHash::Chop,
                              Clip(length)
                                  .Alpha(object, {{0.0F, 0.0F}, {shotTime, 1.0F}, {length, 0.0F, Ease::In}})
                                  .Event(shotTime, Call(figure.animator, &Animator::Play, AnimationHash::Shoot, 0.0F))
                                  .Event(shotTime, Call(shadow, &ShadowController::Chop))
                                  .AtEnd(Call(shadow, &ShadowController::ChoppingDone)));
}

void AddDrone(GameScene& scene) {
    SceneObject& object = kit::AddGroup(scene.stage, "Drone", kit::FromCorner(DronePlace));
    object.SetActive(false);
    // Made before the figure, whose callbacks are bound to it.
    auto& drone = object.Add<CompanionController>();
    drone.animator = BuildDroneFigure(object, {.shoot = Call(drone, &CompanionController::Shoot),
                                               .shootingDone = Call(drone, &CompanionController::ShootingDone)});
    scene.game.companionControllers.emplace_back(drone);
    // The drone sinks by 56 while the view rises by 322, so on screen it goes up by only 266.
    PoseInUpgradeView(scene, object, Clip().MoveY(object, DroneDive));
}

void AddSoldier(GameScene& scene) {
    SceneObject& object = kit::AddGroup(scene.stage, "Soldier", kit::FromCorner(SoldierFeet));
    // The controller and the figure need each other: the figure's callbacks are bound to the
    // controller first, then the finished figure supplies the controller's animator, gun and other
    // parts.
    auto& player = object.Add<PlayerController>();
    SoldierFigure figure =
        BuildSoldierFigure(object, {.chop = Call(player, &PlayerController::Chop),
                                    .shootRage = Call(player, &PlayerController::ShootRage),
                                    .choppingDone = Call(player, &PlayerController::ChoppingDone),
                                    .playWhooshSound = Call(player, &PlayerController::PlayWhooshSound)});
    // Only the wardrobe and the arms are moved out of the figure. The fields read below are still
    // intact.
    object.Add<WardrobeController>().itemCategories = std::move(figure.wardrobe);
    object.Add<SoldierAim>().arms = std::move(figure.arms);
    player._playerAnim = figure.animator;
    player.weapon = figure.gun;
    player.rageObject = figure.rage;
    player.uiSpeechBubble = AddSpeechBubble(figure.bubbleAnchor);

    scene.player.playerController = player;
    scene.player.weapons = GunSprites();
}

}  // namespace

// The camera has to come first, because the drone adds a layer to its animator.
void BuildPlayer(GameScene& scene) {
    AddCamera(scene);
    AddShadow(scene);
    AddDrone(scene);
    AddSoldier(scene);
}

// The pose is a constant opacity of zero, so the fade itself is the 0.2 s transition between the
// two states. Call it after `BuildPlayer`, which creates the animator it extends.
void FadeInUpgradeView(GameScene& scene, SceneObject& display) {
    PoseInUpgradeView(scene, display, Clip().Alpha(display, 0.0F));
}

}  // namespace scrapline
