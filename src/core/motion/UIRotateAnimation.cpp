#include "core/motion/UIRotateAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"

namespace scrapline {

// On a flat canvas, a turn about an axis that lies in it shows as foreshortening.
void UIRotateAnimation::Apply(float degrees) {
    if (rotationAxis == RotationAxis::Z) {
        Object().rotation = degrees;
    } else {
        Object().scale[rotationAxis == RotationAxis::X ? 1 : 0] =
            std::cos(degrees * std::numbers::pi_v<float> / 180.0F);
    }
}

}  // namespace scrapline
