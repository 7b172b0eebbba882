#pragma once

#include "core/motion/Oscillation.h"

namespace scrapline {

enum class RotationAxis { X, Y, Z };
using RotationDirection = Oscillation::Direction;

// Swings its object between two angles, in degrees.
class UIRotateAnimation : public Oscillation {
public:
    RotationAxis rotationAxis = RotationAxis::Z;

private:
    void Apply(float degrees) override;
};

}  // namespace scrapline
