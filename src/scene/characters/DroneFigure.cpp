/*
 * Builds the drone from its rig and gives it an animator with two layers. The first layer loops
 * the hovering clip without end. The second waits in an empty state until "Shoot" starts the
 * recoil, the muzzle flash and the caller's events, and then returns to waiting, so the drone goes
 * on hovering while it fires.
 */
#include "scene/characters/DroneFigure.h"

#include "scene/characters/Gunfire.h"
#include "scene/kit/Rig.h"

namespace scrapline {
namespace {

constexpr float AimDegrees = 28.0F;
constexpr float TracerRange = 420.0F;
constexpr float MuzzleScale = 0.6F;

// Each swing fits a whole number of times into the 3.6 s loop, so there is no jump at the seam.
// The rotors are narrowed and widened 30 times, about 8 times a second, in opposite phase.
Clip Hovering(const kit::Rig& rig) {
    constexpr float length = 3.6F;
    constexpr int rotorTurns = 30;
    Clip clip(length);
    clip.Loop()
        .MoveY(rig.Root(), Curve::Swing(-7.0F, 7.0F, length, 2))
        .MoveX(rig.Root(), Curve::Swing(-5.0F, 5.0F, length))
        .Rotate(rig["body"], {{0.0F, 0.0F}, {0.9F, 3.0F, Ease::Out}, {2.7F, -3.0F}, {length, 0.0F, Ease::In}})
        .ScaleX(rig["rotorBack"], Curve::Swing(1.0F, 0.3F, length, rotorTurns))
        .ScaleX(rig["rotorFront"], Curve::Swing(0.3F, 1.0F, length, rotorTurns))
        .ScaleY(rig["eye"], {{2.0F, 1.0F}, {2.07F, 0.15F}, {2.18F, 1.0F}});
    return clip;
}

Clip Shooting(const kit::Rig& rig, const Gunfire& gunfire, const DroneEvents& events) {
    constexpr float length = 0.45F;
    Clip clip(length);
    gunfire.AddTo(clip, 1.0F);
    clip.MoveX(rig["gun"], Kick(-7.0F, length))
        .MoveX(rig["body"], Kick(-12.0F, length))
        .MoveY(rig["body"], Kick(-6.0F, length))
        .Rotate(rig["body"], {{0.0F, 0.0F}, {0.12F, -9.0F}, {length, 0.0F, Ease::Back}})
        .ScaleY(rig["eye"], {{0.0F, 0.6F}, {length, 1.0F, Ease::In}})
        .Event(0.0F, events.shoot)
        .AtEnd(events.shootingDone);
    return clip;
}

}  // namespace

Animator& BuildDroneFigure(SceneObject& parent, const DroneEvents& events) {
    SceneObject& figure = parent.AddChild("Figure");
    const kit::Rig rig(figure, "drone");
    // The aim is set once on the gun, and the shooting clip only shifts it along x, so the angle
    // lasts.
    rig["gun"].rotation = AimDegrees;
    rig["muzzle"].scale = Vec2{MuzzleScale};
    const Gunfire gunfire(rig["muzzle"], TracerRange);

    auto& animator = figure.Add<Animator>();
    animator.AddState("Hovering", Hovering(rig));
    animator.AddLayer();
    animator.AddState("Ready").OnTrigger("Shoot", "Shooting");
    animator.AddState("Shooting", Shooting(rig, gunfire, events)).Then("Ready");
    return animator;
}

}  // namespace scrapline
