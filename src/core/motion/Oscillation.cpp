/*
 * Moves the value along the curve on each update and turns round after each pass.
 */
#include "core/motion/Oscillation.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace scrapline {

void Oscillation::Update() {
    _timer += Time::Delta();
    const float t = Clamp01(animationCurve.Evaluate(_timer / time));
    const bool forward = _direction == Direction::Forward;
    // With the default curve, range and time, 0.25 into a pass gives 0.25 going forward and 0.75
    // coming back.
    Apply(forward ? minValue + (maxValue - minValue) * t : maxValue + (minValue - maxValue) * t);
    if (_timer > time) {
        _timer = 0.0F;
        _direction = forward ? Direction::Backward : Direction::Forward;
    }
}

}  // namespace scrapline
