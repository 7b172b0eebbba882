/*
 * Builds a list of triangles, three vertices each, in which every vertex pairs a position with a
 * place in the sprite. `Stretch` and `Slice` start the list afresh and set the magnification.
 * `KeepInside` and `KeepSector` then trim what is there through `Cut`, so they have to come after
 * the building step.
 */
#include "platform/widgets/Mesh.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace scrapline {
namespace {

using Vertices = std::vector<Mesh::Vertex>;

// What lies on the side of a line that its normal points to.
Vertices Cut(const Vertices& vertices, Vec2 point, Vec2 normal) {
    // Each triangle is clipped by itself. A line leaves at most four corners of it, which is why
    // the polygon has room for four. A corner exactly on the line counts as outside.
    Vertices kept;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        std::array<Mesh::Vertex, 4> polygon{};
        std::size_t count = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Mesh::Vertex& from = vertices[first + corner];
            const Mesh::Vertex& to = vertices[first + (corner + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide > 0.0F) {
                polygon[count++] = from;
            }
            // The edge crosses the line, so a new corner goes there. Distances 3 and -1 give a
            // share of 3 / 4, three quarters of the way along. The source moves by the same share,
            // which keeps the picture in place. The divisor cannot be 0, as only one end is above
            // 0.
            if ((fromSide > 0.0F) != (toSide > 0.0F)) {
                const float share = fromSide / (fromSide - toSide);
                polygon[count++] = {from.position + (to.position - from.position) * share,
                                    from.source + (to.source - from.source) * share};
            }
        }
        // A fan from the first corner: three corners make one triangle, four make two, and none
        // make nothing.
        for (std::size_t corner = 2; corner < count; ++corner) {
            kept.insert(kept.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
        }
    }
    return kept;
}

// The share of their size at which borders fit a length.
float Squeeze(float borders, float length) {
    // Borders of 40 in a length of 30 give 0.75. A negative length counts as 0, and borders of 0
    // never reach the division.
    return borders > length && borders > 0.0F ? std::max(length, 0.0F) / borders : 1.0F;
}

}  // namespace

Rect Mesh::FitInside(const Rect& box, Vec2 pictureSize) {
    const Vec2 ratio = box.Size() / pictureSize;
    // The tighter side decides: a 100 by 50 picture in a 200 by 200 box has ratios 2 and 4, so it
    // comes out 200 by 100.
    const Vec2 half = pictureSize * std::min(ratio.x, ratio.y) / 2.0F;
    return {box.Centre() - half, box.Centre() + half};
}

void Mesh::AddQuad(const Rect& box, const Rect& source) {
    // `Slice` relies on this to leave out bands that have collapsed to nothing.
    if (box.IsEmpty()) {
        return;
    }
    const Vertex topLeft{box.min, source.min};
    const Vertex topRight{{box.max.x, box.min.y}, {source.max.x, source.min.y}};
    const Vertex bottomRight{box.max, source.max};
    const Vertex bottomLeft{{box.min.x, box.max.y}, {source.min.x, source.max.y}};
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Mesh::Stretch(const Rect& box, Vec2 spriteSize) {
    vertices.clear();
    AddQuad(box, {{0.0F, 0.0F}, {1.0F, 1.0F}});
    const Vec2 ratio = box.Size() / spriteSize;
    magnification = std::max(ratio.x, ratio.y);
}

void Mesh::Slice(const Rect& box, const Rect& filled, Vec2 spriteSize, const Borders& borders) {
    const Vec2 both = borders.topLeft + borders.bottomRight;
    // One factor serves both axes. Borders of 80 each way in a 60 by 100 box give 0.75 and 1, so
    // both shrink to 0.75.
    magnification = std::min(Squeeze(both.x, box.Size().x), Squeeze(both.y, box.Size().y));
    // A narrow filled part squeezes its own axis further: if it is 30 wide in that example, x
    // drops to 0.375 while y stays at 0.75.
    const Vec2 scale =
        glm::min(Vec2{Squeeze(both.x, filled.Size().x), Squeeze(both.y, filled.Size().y)}, magnification);
    const Vec2 innerMin = filled.min + borders.topLeft * scale;
    // The `max` keeps the edges in order, so that the middle cannot turn inside out.
    const std::array edges{filled.min, innerMin, glm::max(innerMin, filled.max - borders.bottomRight * scale),
                           filled.max};

    // The middle stops half a pixel short of the borders, or filtering would smear them across it.
    const Vec2 inset = glm::min((spriteSize - both) / 2.0F, 0.5F);
    const Rect middle{borders.topLeft, spriteSize - borders.bottomRight};
    const std::array<Rect, 3> bands{
        {{Vec2{0.0F}, middle.min}, {middle.min + inset, middle.max - inset}, {middle.max, spriteSize}}};

    vertices.clear();
    for (std::size_t y = 0; y < bands.size(); ++y) {
        for (std::size_t x = 0; x < bands.size(); ++x) {
            AddQuad(
                {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                {Vec2{bands[x].min.x, bands[y].min.y} / spriteSize, Vec2{bands[x].max.x, bands[y].max.y} / spriteSize});
        }
    }
}

void Mesh::KeepInside(const Rect& area) {
    for (const Vec2 axis : {Vec2{1.0F, 0.0F}, Vec2{0.0F, 1.0F}}) {
        vertices = Cut(Cut(vertices, area.min, axis), area.max, -axis);
    }
}

void Mesh::KeepSector(Vec2 centre, float start, float share) {
    // With a start of 0 this points right, into the half turn that follows twelve o'clock.
    const Vec2 intoFirstHalf = Affine::Of({}, start, Vec2{1.0F}).xAxis;
    // Points back from the end of the sector towards the part already swept.
    const Vec2 behindHand = -Affine::Of({}, start + share * 360.0F, Vec2{1.0F}).xAxis;

    Vertices firstHalf = Cut(vertices, centre, intoFirstHalf);
    // Up to half a turn, the sector is where two half planes overlap: a share of 0.25 keeps what
    // is both right of and above the centre.
    if (share <= 0.5F) {
        vertices = Cut(firstHalf, centre, behindHand);
        return;
    }
    // A wider sector is not convex, so no pair of cuts can make it. The second half is trimmed
    // alone and the whole first half added back: at 0.75 that is the lower left quarter plus the
    // right half.
    vertices = Cut(Cut(vertices, centre, -intoFirstHalf), centre, behindHand);
    vertices.insert(vertices.end(), firstHalf.begin(), firstHalf.end());
}

}  // namespace scrapline
