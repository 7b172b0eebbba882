/*
 * Makes the clips of an enemy out of a few shared curve shapes: a blow, a jolt, a fall and a
 * landing, each given its own rest and peak values per part. The constructor reads the rig's gait
 * once, and the clips branch on it wherever walking, hopping, flying and slithering bodies must
 * move differently. Both hit clips build on Flinch and both death clips on Death, which keeps the
 * members of a pair equally long. Optional parts go through Turn and Stretch, while the root, the
 * body, the figure and the shadow are moved directly. Negative y is up.
 */
#include "scene/characters/EnemyClips.h"

#include <array>
#include <cmath>

#include "platform/engine/Math.h"

namespace scrapline {
namespace {

// The rigs face left, so a clockwise turn leans back, lifts an arm and shuts a jaw.
constexpr float ArriveLength = 0.45F;
// It is positive because the enemies face left: they come in from the right and stop at x 0.
constexpr float ArriveDistance = 230.0F;
constexpr float IdleLength = 3.6F;
constexpr float WindUpTime = 0.38F;
// The strike event and the struck pose of every Blow both use this time, so the damage lands when
// the figure does. It must lie between WindUpTime and AttackLength, with 0.07 s to spare for the
// follow-through.
constexpr float StrikeTime = 0.5F;
constexpr float AttackLength = 0.9F;
constexpr float FlinchLength = 0.22F;
constexpr float DeathLength = 0.55F;
constexpr float WingBeatsPerSecond = 4.5F;

// How a part rocks at rest: between two angles, a whole number of times in each loop.
struct Sway {
    std::string_view part;
    float from;
    float to;
    int times;
};

// The counts differ from part to part, so the parts do not rock in step, yet they all meet again
// at the seam. A count of 3 means one sway every 1.2 s. Parts that a rig lacks are skipped.
constexpr std::array IdleSways{
    Sway{"head", 2.5F, -2.5F, 2},       Sway{"head_back", -4.0F, 5.0F, 1},  Sway{"jaw", 0.0F, -6.0F, 3},
    Sway{"arm_front", -4.0F, 5.0F, 2},  Sway{"arm_back", 6.0F, -5.0F, 2},   Sway{"tail", -6.0F, 7.0F, 3},
    Sway{"lure", 7.0F, -7.0F, 3},       Sway{"hat", -3.0F, 3.0F, 2},        Sway{"tentacle_1", -4.0F, 3.0F, 2},
    Sway{"tentacle_2", 4.0F, -1.0F, 1}, Sway{"tentacle_3", 2.0F, -7.0F, 3},
};

// Goes from rest to the wound-up pose at 0.38 s, snaps to the struck pose at 0.5 s, holds it until
// 0.57 s and is back at rest at 0.9 s. The rest value has to match the part's neutral pose: 0 for
// turns and moves, 1 for scales.
Curve Blow(float rest, float woundUp, float struck) {
    constexpr float followThrough = 0.07F;
    return {{0.0F, rest},
            {WindUpTime, woundUp, Ease::Out},
            {StrikeTime, struck, Ease::In},
            {StrikeTime + followThrough, struck},
            {AttackLength, rest}};
}

// It starts most of the way there, so that a hit that restarts it does not snap the figure back to rest.
Curve Jolt(float rest, float peak) {
    // With a rest of 0 and a peak of 9 it starts at 5.4, reaches 9 after 0.04 s and is back at 0
    // after 0.22 s.
    return {{0.0F, std::lerp(rest, peak, 0.6F)}, {0.04F, peak, Ease::Out}, {FlinchLength, rest}};
}

// A start at the fatal hit, and then the fall.
Curve Fall(float rest, float startled, float fallen) {
    return {{0.0F, rest}, {0.1F, startled, Ease::Out}, {0.45F, fallen, Ease::Bounce}};
}

// For scales only, since it always ends at 1. The airborne shape holds until 0.28 s and the impact
// shape peaks at 0.34 s, just after the hop touches down at 0.3 s.
Curve Landing(float inTheAir, float onImpact) {
    return {{0.0F, inTheAir}, {0.28F, inTheAir}, {0.34F, onImpact, Ease::Out}, {ArriveLength, 1.0F}};
}

}  // namespace

// Only references are kept, so the rig and the objects must outlive this object.
EnemyClips::EnemyClips(SceneObject& figure, SceneObject& shadow, const kit::Rig& rig)
    : _figure(figure), _shadow(shadow), _rig(rig), _root(rig.Root()), _body(rig["body"]), _gait(GaitOf(rig)) {}

Clip EnemyClips::Arrive() const {
    Clip clip(ArriveLength);
    clip.Alpha(_figure, {{0.0F, 0.0F}, {0.1F, 1.0F}});
    const Curve approach{{0.0F, ArriveDistance}, {ArriveLength, 0.0F, Ease::Out}};
    switch (_gait) {
        case Gait::Walk:
            clip.MoveX(_figure, approach).MoveY(_root, Curve::Swing(0.0F, -12.0F, ArriveLength, 3));
            // The legs swing by opposite angles, so that one goes forward as the other goes back.
            Turn(clip, "leg_front", Curve::Swing(0.0F, 28.0F, ArriveLength, 2));
            Turn(clip, "leg_back", Curve::Swing(0.0F, -28.0F, ArriveLength, 2));
            break;
        case Gait::Hop:
            clip.MoveX(_figure, {{0.0F, ArriveDistance}, {0.3F, 0.0F, Ease::Linear}})
                .MoveY(_root, {{0.0F, -30.0F}, {0.13F, -95.0F, Ease::Out}, {0.3F, 0.0F, Ease::In}})
                .ScaleX(_root, Landing(0.94F, 1.14F))
                .ScaleY(_root, Landing(1.08F, 0.82F));
            break;
        case Gait::Fly:
            clip.MoveX(_figure, approach)
                .MoveY(_root, {{0.0F, -190.0F}, {ArriveLength, 0.0F, Ease::Back}})
                .Rotate(_body, {{0.0F, -22.0F}, {ArriveLength, 0.0F}});
            break;
        case Gait::Slither:
            // It does not travel: it grows up out of the ground where it stands, from a tenth of
            // its height.
            clip.ScaleX(_figure, {{0.0F, 0.5F}, {0.2F, 1.0F, Ease::Out}})
                .ScaleY(_root, {{0.0F, 0.1F}, {ArriveLength, 1.0F, Ease::Back}});
            break;
    }
    return clip;
}

Clip EnemyClips::Idle() const {
    Clip clip(IdleLength);
    clip.Loop();
    for (const Sway& sway : IdleSways) {
        Turn(clip, sway.part, Curve::Swing(sway.from, sway.to, IdleLength, sway.times));
    }
    Stretch(clip, "mouth", Curve::Swing(0.88F, 1.06F, IdleLength, 2));
    Stretch(clip, "eyes", {{2.4F, 1.0F}, {2.47F, 0.15F}, {2.57F, 1.0F}});

    // Three breaths per loop. Where both axes are scaled, one shrinks as the other grows, so the
    // body seems to keep its volume.
    const auto breath = [](float out, float in) { return Curve::Swing(out, in, IdleLength, 3); };
    switch (_gait) {
        case Gait::Walk:
            clip.ScaleY(_body, breath(0.985F, 1.025F)).MoveY(_body, breath(2.0F, -1.0F));
            break;
        case Gait::Hop:
            clip.ScaleX(_root, breath(1.025F, 0.985F)).ScaleY(_root, breath(0.965F, 1.02F));
            break;
        case Gait::Fly:
            // The shadow is smallest when the body is highest, at -12.
            clip.MoveY(_root, breath(6.0F, -12.0F)).Scale(_shadow, breath(0.75F, 0.62F));
            Flap(clip);
            break;
        case Gait::Slither:
            clip.ScaleX(_body, breath(1.025F, 0.98F)).ScaleY(_body, breath(0.975F, 1.025F));
            break;
    }
    return clip;
}

Clip EnemyClips::Attack(Action onStrike) const {
    Clip clip(AttackLength);
    clip.Event(StrikeTime, std::move(onStrike)).Rotate(_body, Blow(0.0F, 9.0F, -12.0F));
    Turn(clip, "head", Blow(0.0F, 9.0F, -5.0F));
    Turn(clip, "head_back", Blow(0.0F, 12.0F, -8.0F));
    Turn(clip, "jaw", Blow(0.0F, -20.0F, 3.0F));
    Turn(clip, "arm_back", Blow(0.0F, -22.0F, 24.0F));
    Turn(clip, "tail", Blow(0.0F, 14.0F, -16.0F));
    Turn(clip, "tentacle_1", Blow(0.0F, 10.0F, -52.0F));
    Turn(clip, "tentacle_2", Blow(0.0F, 9.0F, -10.0F));
    Stretch(clip, "mouth", Blow(1.0F, 0.7F, 1.35F));

    // What slithers stays rooted, and reaches out instead of lunging.
    if (_gait == Gait::Slither) {
        Turn(clip, "arm_front", Blow(0.0F, 32.0F, -8.0F));
        clip.ScaleY(_body, Blow(1.0F, 0.86F, 1.12F)).MoveX(_body, Blow(0.0F, 4.0F, -18.0F));
        return clip;
    }
    Turn(clip, "arm_front", Blow(0.0F, 50.0F, -6.0F));
    clip.MoveX(_figure, Blow(0.0F, 16.0F, -56.0F));
    if (_gait == Gait::Walk) {
        Turn(clip, "leg_front", Blow(0.0F, -4.0F, 16.0F));
        Turn(clip, "leg_back", Blow(0.0F, 4.0F, -16.0F));
    } else if (_gait == Gait::Hop) {
        clip.ScaleY(_root, Blow(1.0F, 0.85F, 1.08F)).MoveY(_root, Blow(0.0F, 0.0F, -26.0F));
    } else {
        // The flyer climbs by 44, then swoops to 24 below its usual height. Its shadow stays at
        // 0.7, within the idle range of 0.62 to 0.75, so that it hardly changes size between the
        // two clips.
        clip.MoveY(_root, Blow(0.0F, -44.0F, 24.0F)).Scale(_shadow, 0.7F);
        Flap(clip);
    }
    return clip;
}

// The figure is thrown back: body, head and rear arm all turn clockwise. Wince instead squashes
// the root and ducks the head.
Clip EnemyClips::Reel() const {
    Clip clip = Flinch();
    clip.Rotate(_body, Jolt(0.0F, 7.0F));
    Turn(clip, "head", Jolt(0.0F, 9.0F));
    Turn(clip, "arm_back", Jolt(0.0F, 16.0F));
    return clip;
}

Clip EnemyClips::Wince() const {
    Clip clip = Flinch();
    clip.ScaleX(_root, Jolt(1.0F, 1.06F)).ScaleY(_root, Jolt(1.0F, 0.92F));
    Turn(clip, "head", Jolt(0.0F, -6.0F));
    Turn(clip, "arm_front", Jolt(0.0F, 14.0F));
    return clip;
}

Clip EnemyClips::Topple() const {
    if (_gait == Gait::Slither) {
        return Crumple().Rotate(_body, Fall(0.0F, 10.0F, 16.0F));
    }
    // It turns about its feet, so it must rise by this much to end up on its back and not in the ground.
    const float backDepth = 0.7F * _rig.Info().bounds.max.x;
    Clip clip = Death();
    clip.Rotate(_root, Fall(0.0F, 14.0F, 84.0F))
        .MoveX(_root, Fall(0.0F, 0.0F, -80.0F))
        .MoveY(_root, Fall(0.0F, -34.0F, -backDepth));
    Turn(clip, "leg_front", Fall(0.0F, 12.0F, 38.0F));
    Turn(clip, "arm_front", Fall(0.0F, 30.0F, 15.0F));
    return clip;
}

Clip EnemyClips::Crumple() const {
    Clip clip = Death();
    clip.ScaleX(_root, Fall(1.0F, 0.92F, 1.2F)).ScaleY(_root, Fall(1.0F, 1.1F, 0.25F));
    Turn(clip, "arm_front", Fall(0.0F, 30.0F, -20.0F));
    return clip;
}

// Any tag other than the three named here counts as walking.
EnemyClips::Gait EnemyClips::GaitOf(const kit::Rig& rig) {
    const std::string_view name = rig.Info().Tag("gait");
    if (name == "hop") {
        return Gait::Hop;
    }
    if (name == "fly") {
        return Gait::Fly;
    }
    return name == "slither" ? Gait::Slither : Gait::Walk;
}

// The flash is short and partial: under rapid fire the enemy must still keep its colours.
Clip EnemyClips::Flinch() const {
    Clip clip(FlinchLength);
    clip.Flash(_root, {{0.0F, 0.7F}, {0.06F, 0.0F, Ease::Linear}}).MoveX(_figure, Jolt(0.0F, 10.0F));
    Turn(clip, "jaw", Jolt(0.0F, -10.0F));
    Stretch(clip, "eyes", Jolt(1.0F, 0.55F));
    return clip;
}

Clip EnemyClips::Death() const {
    Clip clip(DeathLength);
    // The fade begins at 0.4 s, shortly before the fall ends at 0.45 s, and reaches zero exactly
    // at the end of the clip. A callback at the end therefore finds the figure invisible.
    clip.Flash(_root, {{0.0F, 1.0F}, {0.06F, 1.0F}, {0.18F, 0.0F}})
        .Alpha(_figure, {{0.4F, 1.0F}, {DeathLength, 0.0F, Ease::Linear}})
        .Scale(_shadow, _gait == Gait::Fly ? Fall(0.7F, 0.7F, 1.0F) : Curve(1.0F));
    Turn(clip, "head", Fall(0.0F, 14.0F, -10.0F));
    Turn(clip, "head_back", Fall(0.0F, -6.0F, 22.0F));
    Turn(clip, "jaw", Fall(0.0F, -22.0F, -14.0F));
    Turn(clip, "arm_back", Fall(0.0F, 40.0F, -25.0F));
    Turn(clip, "tentacle_1", Fall(0.0F, 8.0F, -35.0F));
    Turn(clip, "tentacle_2", Fall(0.0F, -8.0F, 35.0F));
    Stretch(clip, "mouth", Fall(1.0F, 1.4F, 1.1F));
    Stretch(clip, "eyes", Fall(1.0F, 1.3F, 0.2F));
    return clip;
}

// The beats are cut to a whole number so that the wings end where they began: 3.6 s gives 16 beats
// and 0.9 s gives 4. The two wings turn in opposite directions.
void EnemyClips::Flap(Clip& clip) const {
    const int beats = ToInt(clip.Length() * WingBeatsPerSecond);
    Turn(clip, "wing_front", Curve::Swing(-14.0F, 24.0F, clip.Length(), beats));
    Turn(clip, "wing_back", Curve::Swing(14.0F, -24.0F, clip.Length(), beats));
}

void EnemyClips::Turn(Clip& clip, std::string_view part, Curve degrees) const {
    if (SceneObject* joint = _rig.Find(part)) {
        clip.Rotate(*joint, std::move(degrees));
    }
}

void EnemyClips::Stretch(Clip& clip, std::string_view part, Curve factor) const {
    if (SceneObject* joint = _rig.Find(part)) {
        clip.ScaleY(*joint, std::move(factor));
    }
}

}  // namespace scrapline
