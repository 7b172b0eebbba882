#pragma once

#include "platform/animation/Animator.h"

namespace scrapline {

struct DroneEvents {
    Action shoot;
    Action shootingDone;
};

// The drone hovers about the centre of `parent` and aims down to the right. Its animator fires on the trigger "Shoot".
Animator& BuildDroneFigure(SceneObject& parent, const DroneEvents& events);

}  // namespace scrapline
