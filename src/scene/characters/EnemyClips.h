#pragma once

#include <string_view>

#include "platform/animation/Clip.h"
#include "scene/kit/Rig.h"

namespace scrapline {

// The clips of one enemy. All enemies share their choreography: a clip moves whichever of the parts it knows the rig
// has, in the manner of the rig's gait.
class EnemyClips {
public:
    // `figure` holds both the shadow and the rig.
    EnemyClips(SceneObject& figure, SceneObject& shadow, const kit::Rig& rig);

    [[nodiscard]] Clip Arrive() const;
    [[nodiscard]] Clip Idle() const;
    [[nodiscard]] Clip Attack(Action onStrike) const;

    // Two ways to take a hit and two ways to die. Each pair has one length, and any mix of the two looks right.
    [[nodiscard]] Clip Reel() const;
    [[nodiscard]] Clip Wince() const;
    [[nodiscard]] Clip Topple() const;
    [[nodiscard]] Clip Crumple() const;

private:
    enum class Gait { Walk, Hop, Fly, Slither };

    [[nodiscard]] static Gait GaitOf(const kit::Rig& rig);

    [[nodiscard]] Clip Flinch() const;
    [[nodiscard]] Clip Death() const;
    void Flap(Clip& clip) const;
    // These do nothing when the rig lacks the part.
    void Turn(Clip& clip, std::string_view part, Curve degrees) const;
    void Stretch(Clip& clip, std::string_view part, Curve factor) const;

    SceneObject& _figure;
    SceneObject& _shadow;
    const kit::Rig& _rig;
    SceneObject& _root;
    SceneObject& _body;
    Gait _gait;
};

}  // namespace scrapline
