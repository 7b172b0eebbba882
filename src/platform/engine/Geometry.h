#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace scrapline {

using Vec2 = glm::vec2;

// Everything is laid out in canvas pixels, with y down. The game's rules speak of world units, with the origin at
// the centre of the canvas and y up.
inline constexpr Vec2 CanvasSize{720.0F, 1280.0F};
inline constexpr float PixelsPerUnit = 128.0F;

[[nodiscard]] inline Vec2 CanvasToWorld(Vec2 pixels) {
    return (pixels - CanvasSize / 2.0F) / Vec2{PixelsPerUnit, -PixelsPerUnit};
}

[[nodiscard]] inline Vec2 WorldToCanvas(Vec2 units) {
    return units * Vec2{PixelsPerUnit, -PixelsPerUnit} + CanvasSize / 2.0F;
}

struct Rect {
    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Centre() const { return (min + max) / 2.0F; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    [[nodiscard]] bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    [[nodiscard]] Rect Intersection(const Rect& other) const;

    Vec2 min{0.0F};
    Vec2 max{0.0F};
};

// A mapping from one plane to another: where the two axes and the origin land.
struct Affine {
    // Scales, then turns clockwise, then moves.
    [[nodiscard]] static Affine Of(Vec2 translation, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The upright box around the mapped rectangle.
    [[nodiscard]] Rect Apply(const Rect& rect) const;
    // The mapping that applies `inner` first.
    [[nodiscard]] Affine operator*(const Affine& inner) const;
    // A mapping that flattens the plane has no inverse; every point then lands far outside the canvas.
    [[nodiscard]] Affine Inverse() const;

    Vec2 xAxis{1.0F, 0.0F};
    Vec2 yAxis{0.0F, 1.0F};
    Vec2 origin{0.0F};
};

struct Color {
    [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0F) {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0F; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    [[nodiscard]] constexpr Color Towards(const Color& other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    bool operator==(const Color&) const = default;

    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;
};

}  // namespace scrapline
