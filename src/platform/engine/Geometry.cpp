/*
 * Does the arithmetic for placing rectangles and for chaining and undoing mappings between planes.
 */
#include "platform/engine/Geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace scrapline {

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not meet give a min beyond the max, which `IsEmpty` reports as empty.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Affine Affine::Of(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0.0F) {
        return {{scale.x, 0.0F}, {0.0F, scale.y}, translation};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const Vec2 turned{std::cos(radians), std::sin(radians)};
    return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, translation};
}

Rect Affine::Apply(const Rect& rect) const {
    // Half the box's size: a 100 by 50 rectangle turned by 90 degrees reaches about 25 across and
    // 50 down, giving a box of 50 by 100.
    const Vec2 reach = glm::abs(xAxis * rect.Size().x / 2.0F) + glm::abs(yAxis * rect.Size().y / 2.0F);
    const Vec2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-9F) {
        return {Vec2{0.0F}, Vec2{0.0F}, Vec2{1e9F}};
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The inverse's own origin is still zero here, so `Apply` uses its axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace scrapline
