#pragma once

#include <vector>

#include "platform/engine/Geometry.h"

namespace scrapline {

// The triangles that spread a sprite over a part of the plane.
struct Mesh {
    struct Vertex {
        Vec2 position;
        // From 0 to 1 across the sprite.
        Vec2 source;
    };

    // The widths of a nine-slice sprite's borders.
    struct Borders {
        Vec2 topLeft{0.0F};
        Vec2 bottomRight{0.0F};
    };

    // The largest rectangle of a picture's shape in the middle of the box.
    [[nodiscard]] static Rect FitInside(const Rect& box, Vec2 pictureSize);

    void AddQuad(const Rect& box, const Rect& source);

    // Each of these replaces the triangles.
    void Stretch(const Rect& box, Vec2 spriteSize);
    // Borders that are too wide for `box` shrink evenly, so that round corners stay round. The sprite then covers
    // `filled`, a part of the box, with its borders squeezed if need be.
    void Slice(const Rect& box, const Rect& filled, Vec2 spriteSize, const Borders& borders);

    // Each of these cuts a part away.
    void KeepInside(const Rect& area);
    // Keeps a share of a full turn, clockwise from an angle in degrees past twelve o'clock.
    void KeepSector(Vec2 centre, float start, float share);

    std::vector<Vertex> vertices;
    // How much larger than life the sprite's details come out.
    float magnification = 1.0F;
};

}  // namespace scrapline
