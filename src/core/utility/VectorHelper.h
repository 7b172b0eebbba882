/*
 * Draws a random point between two corners, x before y, so one generator state always gives the
 * same point.
 */
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Random.h"

namespace scrapline {

struct VectorHelper {
    [[nodiscard]] static Vec2 GetRandomVectorInBounds(Vec2 min, Vec2 max) {
        const float x = Random::Global().Between(min.x, max.x);
        return {x, Random::Global().Between(min.y, max.y)};
    }
};

}  // namespace scrapline
