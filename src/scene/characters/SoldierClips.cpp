/*
 * Builds the soldier's animation clips from the joints of his rig. The three shots share one
 * recoil, each with its own length and power, and the three fighting stances share one looping
 * crouch with its own depth, to which each adds its details. Helpers send one curve to the joints
 * that must move together, such as both arms, or the hips and the legs under them. Each call
 * builds a new clip and changes nothing here.
 */
#include "scene/characters/SoldierClips.h"

#include "scene/kit/Theme.h"

namespace scrapline {

// The blinks come at 0.96 and 3.76 seconds: 2.8 seconds apart within the loop, but 2 seconds apart
// across its seam, so they do not fall into a steady beat.
Clip SoldierClips::Idle() const {
    constexpr float length = 4.8F;
    constexpr int breaths = 2;
    constexpr float shut = 0.1F;
    Clip clip(length);
    clip.Loop()
        .MoveY(_rig["body"], Curve::Swing(0.0F, 3.0F, length, breaths))
        .ScaleX(_rig["torso"], Curve::Swing(1.0F, 1.03F, length, breaths))
        .MoveY(_rig["head"], Curve::Swing(0.0F, 2.0F, length, breaths))
        .Rotate(_rig["head"], Curve::Swing(0.0F, -2.0F, length))
        .Rotate(_rig["backpack"], Curve::Swing(0.0F, 2.0F, length, breaths))
        .ScaleY(_rig["eyes"], {{0.9F, 1.0F}, {0.96F, shut}, {1.06F, 1.0F}, {3.7F, 1.0F}, {3.76F, shut}, {3.86F, 1.0F}})
        .MoveY(_rig["brows"], {{2.2F, 0.0F}, {2.4F, -3.0F}, {3.2F, -3.0F}, {3.5F, 0.0F}});
    TurnArms(clip, Curve::Swing(0.0F, 2.5F, length, breaths));
    return clip;
}

Clip SoldierClips::Shot() const {
    // A power of 1 leaves the peaks in `Recoil` as written: 9 pixels for the arms, 5 for the hips.
    return Recoil(0.28F, 1.0F);
}

// With time on his hands he lets the barrel ride up, then swings it back down.
Clip SoldierClips::SlowShot(Action onSwingDown) const {
    constexpr float length = 0.7F;
    constexpr float swingDown = 0.34F;
    Clip clip = Recoil(length, 1.15F);
    // The climb waits until 0.04 seconds so that the kick gets a head start. The barrel is up 11
    // degrees by 0.2 and 12 by 0.34, the moment the event below is called, and level again as the
    // clip ends.
    TurnArms(clip, {{0.04F, 0.0F}, {0.2F, -11.0F, Ease::Out}, {swingDown, -12.0F}, {length, 0.0F, Ease::Back}});
    clip.Event(swingDown, std::move(onSwingDown));
    return clip;
}

Clip SoldierClips::RageShot() const {
    // The shortest and hardest of the shots: the arms' 9 pixels become 11.7.
    return Recoil(0.2F, 1.3F);
}

Clip SoldierClips::Braced() const {
    constexpr float length = 0.2F;
    Clip clip = Crouch(length, 1.0F);
    clip.ScaleY(_rig["eyes"], 0.75F).MoveY(_rig["head"], Curve::Swing(0.0F, 1.5F, length));
    return clip;
}

Clip SoldierClips::Raging() const {
    constexpr float length = 0.24F;
    Clip clip = Crouch(length, 1.2F);
    clip.Visible(_rig["shout"], 1.0F)
        .ScaleY(_rig["shout"], Curve::Swing(1.0F, 1.2F, length))
        .Rotate(_rig["head"], Curve::Swing(-7.0F, -4.0F, length, 2))
        .Tint(_rig["head"], kit::Danger, Curve::Swing(0.25F, 0.4F, length));
    return clip;
}

// The saw starts hidden, so this clip has to show it. It shudders 15 times a second, while hips
// and arms thrust together every 0.3 seconds.
Clip SoldierClips::Sawing() const {
    constexpr float length = 0.6F;
    constexpr int thrusts = 2;
    constexpr int shudders = 9;
    Clip clip = Crouch(length, 1.2F);
    clip.Visible(_chainsaw, 1.0F)
        .MoveY(_chainsaw, Curve::Swing(-2.0F, 2.0F, length, shudders))
        .Visible(_rig["shout"], 1.0F)
        .MoveY(_rig["head"], Curve::Swing(-1.0F, 1.0F, length, shudders))
        .MoveX(_rig.Root(), 24.0F);
    ShiftHips(clip, Curve::Swing(-2.0F, 12.0F, length, thrusts));
    MoveArms(clip, Curve::Swing(0.0F, 14.0F, length, thrusts));
    TurnArms(clip, Curve::Swing(-13.0F, 5.0F, length));
    return clip;
}

Clip SoldierClips::Flinch() const {
    constexpr float length = 0.36F;
    // Each curve made here is back at 0 when the clip ends, so the flinch leaves no offset on the
    // joints it jolted.
    const auto jolt = [](float peak) { return Curve{{0.0F, 0.0F}, {0.06F, peak, Ease::Out}, {length, 0.0F}}; };
    Clip clip(length);
    clip.Flash(_rig.Root(), {{0.0F, 0.85F}, {0.1F, 0.0F, Ease::In}})
        .Tint(_rig.Root(), kit::Danger, jolt(0.55F))
        .Rotate(_rig["body"], jolt(-8.0F))
        .Rotate(_rig["head"], jolt(-9.0F))
        .Rotate(_rig["backpack"], jolt(8.0F))
        .ScaleY(_rig["eyes"], {{0.2F, 0.15F}, {0.3F, 1.0F}})
        .Visible(_rig["shout"], 1.0F);
    ShiftHips(clip, jolt(-9.0F));
    TurnArms(clip, jolt(5.0F));
    return clip;
}

// The kick travels from the gun through the arms to the hips; the head and the backpack lag behind it.
Clip SoldierClips::Recoil(float length, float power) const {
    const auto kick = [=](float peak) { return Kick(peak * power, length); };
    // Peaks at 0.06 seconds and settles over the rest of the clip, so `length` must be greater
    // than that. The shortest shot leaves 0.14 seconds.
    const auto lag = [=](float peak) { return Curve{{0.0F, 0.0F}, {0.06F, peak * power, Ease::Out}, {length, 0.0F}}; };
    Clip clip(length);
    _gunfire.AddTo(clip, power);
    MoveArms(clip, kick(-9.0F));
    TurnArms(clip, kick(-2.0F));
    ShiftHips(clip, kick(-5.0F));
    clip.MoveX(_rig["grip"], kick(-4.0F))
        .Rotate(_rig["body"], kick(-2.5F))
        .Rotate(_rig["head"], lag(2.5F))
        .Rotate(_rig["backpack"], lag(5.0F))
        .MoveY(_rig["brows"], kick(3.0F))
        .ScaleY(_rig["eyes"], {{0.0F, 0.7F}, {length, 1.0F}});
    return clip;
}

// Leans him into the fight with his knees bent and the gun kept level.
Clip SoldierClips::Crouch(float length, float depth) const {
    // A depth of 1.2 leans the body 7.2 degrees. The arms turn back by the same 7.2, the head by
    // half of it, 3.6.
    const float lean = 6.0F * depth;
    Clip clip(length);
    clip.Loop()
        .MoveY(_rig["body"], 9.0F * depth)
        .Rotate(_rig["body"], lean)
        .Rotate(_rig["head"], -lean / 2.0F)
        .MoveY(_rig["brows"], 3.0F)
        .MoveX(_rig["footBack"], -9.0F * depth)
        .MoveX(_rig["legBack"], -9.0F * depth)
        .Rotate(_rig["legBack"], 8.0F * depth)
        .MoveX(_rig["footFront"], 7.0F * depth)
        .MoveX(_rig["legFront"], 7.0F * depth)
        .Rotate(_rig["legFront"], -6.0F * depth);
    TurnArms(clip, -lean);
    return clip;
}

// The far arm lies behind the torso, so it cannot hang on the joint that carries the gun and the near arm.
void SoldierClips::MoveArms(Clip& clip, const Curve& pixels) const {
    clip.MoveX(_rig["arms"], pixels).MoveX(_rig["armBack"], pixels);
}

// Both joints must get the same turn, or the two hands would come apart on the gun.
void SoldierClips::TurnArms(Clip& clip, const Curve& degrees) const {
    clip.Rotate(_rig["arms"], degrees).Rotate(_rig["armBack"], degrees);
}

// The legs turn about the ankles, and at their length one degree carries the hip about one pixel.
void SoldierClips::ShiftHips(Clip& clip, const Curve& pixels) const {
    clip.MoveX(_rig["body"], pixels).Rotate(_rig["legBack"], pixels).Rotate(_rig["legFront"], pixels);
}

}  // namespace scrapline
