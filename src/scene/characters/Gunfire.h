#pragma once

#include "platform/animation/Clip.h"

namespace scrapline {

// The flash and the tracer of a shot. They point along the muzzle's x axis and show only while a clip fires them.
class Gunfire {
public:
    // `range` is how far the tracer flies, in the muzzle's pixels.
    Gunfire(SceneObject& muzzle, float range);

    // Fires at the start of the clip. A `power` of 1 is an ordinary shot.
    void AddTo(Clip& clip, float power) const;

private:
    SceneObject& _tracer;
    SceneObject& _flash;
    float _range;
};

// Jumps to `peak` and has mostly recovered a third of the way through, so that shots in quick succession stay distinct.
[[nodiscard]] Curve Kick(float peak, float length);

}  // namespace scrapline
