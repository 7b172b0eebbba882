#pragma once

#include "platform/animation/Clip.h"
#include "scene/characters/Gunfire.h"
#include "scene/kit/Rig.h"

namespace scrapline {

// How the soldier moves. A shot, a stance and a flinch are made to be played at once and add up.
class SoldierClips {
public:
    SoldierClips(const kit::Rig& rig, const Gunfire& gunfire, SceneObject& chainsaw)
        : _rig(rig), _gunfire(gunfire), _chainsaw(chainsaw) {}

    [[nodiscard]] Clip Idle() const;

    // Each fires at its very start.
    [[nodiscard]] Clip Shot() const;
    [[nodiscard]] Clip SlowShot(Action onSwingDown) const;
    [[nodiscard]] Clip RageShot() const;

    [[nodiscard]] Clip Braced() const;
    [[nodiscard]] Clip Raging() const;
    [[nodiscard]] Clip Sawing() const;

    [[nodiscard]] Clip Flinch() const;

private:
    [[nodiscard]] Clip Recoil(float length, float power) const;
    [[nodiscard]] Clip Crouch(float length, float depth) const;
    void MoveArms(Clip& clip, const Curve& pixels) const;
    void TurnArms(Clip& clip, const Curve& degrees) const;
    void ShiftHips(Clip& clip, const Curve& pixels) const;

    const kit::Rig& _rig;
    const Gunfire& _gunfire;
    SceneObject& _chainsaw;
};

}  // namespace scrapline
