/*
 * Checks mesh cutting by measuring area rather than comparing vertex lists. Each test builds a
 * mesh, cuts it, and hands it to Area, which clips a copy to a window and adds up the triangles.
 * Lost, doubled or misplaced pieces therefore show up as a wrong sum.
 */
#include "platform/widgets/Mesh.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

// How much of a window the mesh covers; triangles that overlap count twice.
float Area(Mesh mesh, const Rect& window = {{-999, -999}, {999, 999}}) {
    mesh.KeepInside(window);
    float area = 0.0F;
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3) {
        const Vec2 a = mesh.vertices[first + 1].position - mesh.vertices[first].position;
        const Vec2 b = mesh.vertices[first + 2].position - mesh.vertices[first].position;
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        area += std::abs(a.x * b.y - a.y * b.x) / 2.0F;
    }
    return area;
}

TEST(Mesh, NineSliceCoversTheFilledPartAndKeepsItsCornersAsLargeAsTheyCanBe) {
    struct Case {
        Vec2 box, filled, corner;
    };
    // Corners of 20 need 40 on each axis. A box 20 high leaves 10 for each, and a filled part 10
    // wide leaves 5.
    const Case cases[] = {{{200, 100}, {200, 100}, {20, 20}},
                          {{200, 20}, {200, 20}, {10, 10}},
                          {{200, 100}, {50, 100}, {20, 20}},
                          {{200, 100}, {10, 100}, {5, 20}}};
    for (const auto& [box, filled, corner] : cases) {
        Mesh mesh;
        mesh.Slice({{0, 0}, box}, {{0, 0}, filled}, {64, 64}, {{20, 20}, {20, 20}});
        EXPECT_NEAR(Area(mesh), filled.x * filled.y, 0.1F);
        EXPECT_EQ(mesh.vertices[2].position, corner);
        EXPECT_EQ(mesh.vertices.back().source.y, 1.0F);
    }
}

TEST(Mesh, SectorSweepsClockwiseFromItsStart) {
    const Rect right{{0, -1}, {1, 1}};
    for (int eighths = 0; eighths <= 8; ++eighths) {
        for (const int startEighths : {0, 6}) {
            Mesh mesh;
            mesh.Stretch({{-1, -1}, {1, 1}}, {1, 1});
            mesh.KeepSector({0, 0}, 45.0F * static_cast<float>(startEighths), static_cast<float>(eighths) / 8.0F);
            EXPECT_NEAR(Area(mesh), eighths * 0.5, 0.001);
            // An eighth of the 2 x 2 square covers 0.5. Starting at 6 eighths, the sweep spends
            // two on the left, so five eighths put three, or 1.5, on the right.
            EXPECT_NEAR(Area(mesh, right), std::clamp(eighths - (8 - startEighths) % 8, 0, 4) * 0.5, 0.001);
        }
    }
}

}  // namespace
}  // namespace scrapline
