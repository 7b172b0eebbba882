/*
 * Overwrites the object's scale on each update, so minValue and maxValue are absolute scales, not
 * factors on an earlier one.
 */
#pragma once

#include "core/motion/Oscillation.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

using ScaleDirection = Oscillation::Direction;

// Pulses its object.
class ScaleAnimation : public Oscillation {
private:
    void Apply(float value) override { Object().scale = Vec2{value}; }
};

}  // namespace scrapline
