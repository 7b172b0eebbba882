#pragma once

#include "platform/animation/Curve.h"
#include "platform/engine/Component.h"

namespace scrapline {

// A value that goes from its minimum to its maximum and back for as long as the object is active.
class Oscillation : public Component {
public:
    enum class Direction { Forward, Backward };

    Curve animationCurve{{0.0F, 0.0F}, {1.0F, 1.0F}};
    float minValue = 0.0F;
    float maxValue = 1.0F;
    float time = 1.0F;  // of one way

private:
    void Update() final;
    virtual void Apply(float value) = 0;

    float _timer = 0.0F;
    Direction _direction = Direction::Forward;
};

}  // namespace scrapline
