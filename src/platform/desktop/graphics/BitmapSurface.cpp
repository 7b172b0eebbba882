/*
 * Fills textured triangles in memory, row by row. Draw picks the texture, limits the clip to the
 * picture and hands each three vertices to DrawTriangle. That finds the pixels of each row between
 * two edges, steps through the texture in fixed point, and blends each filtered sample over what
 * is already there. The result therefore depends on the order of the batches. Colours are
 * premultiplied throughout.
 */
#include "platform/desktop/graphics/BitmapSurface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <glm/common.hpp>

#include "platform/engine/Math.h"

namespace scrapline {
namespace {

// Places in a texture are fixed-point numbers.
constexpr int FractionBits = 16;
// A float times this is a fixed-point number: 2.25 becomes 147456.
constexpr float FixedOne = 1 << FractionBits;

class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(glm::ivec2 size) : bitmap(size) {}

    void Paste(const Bitmap& other, glm::ivec2 corner) override { bitmap.Paste(other, corner); }

    Bitmap bitmap;
};

// Two channels at a time; a share of 256 is all of `to`.
Pixel Mix(Pixel from, Pixel to, std::uint32_t share) {
    // The mask keeps every other byte, which leaves 8 free bits above each channel. The largest
    // product, 255 * 256, just fits. From 100 to 200 at a share of 64 gives (19200 + 12800) / 256
    // = 125.
    constexpr std::uint32_t Alternate = 0x00FF00FF;
    const auto mix = [share](std::uint32_t a, std::uint32_t b) {
        return (((a & Alternate) * (256 - share) + (b & Alternate) * share) >> 8U) & Alternate;
    };
    const auto a = std::bit_cast<std::uint32_t>(from);
    const auto b = std::bit_cast<std::uint32_t>(to);
    // Shifting down by 8 brings the other two channels under the mask, and their result is shifted
    // back into place.
    return std::bit_cast<Pixel>(mix(a, b) | mix(a >> 8U, b >> 8U) << 8U);
}

Pixel Sample(const Bitmap& texture, std::int64_t x, std::int64_t y) {
    // Places outside the texture repeat its edge pixels. The texture must have at least one pixel.
    const auto within = [](std::int64_t index, int count) {
        return static_cast<int>(std::clamp<std::int64_t>(index, 0, count - 1));
    };
    const auto share = [](std::int64_t place) {
        // The top 8 bits of the fraction are the share of the next texel: 2.25 gives texel 2 and
        // share 64. Negative places work too, as the shift rounds down: -0.25 gives texel -1 and
        // share 192.
        return static_cast<std::uint32_t>(place >> (FractionBits - 8)) & 0xFFU;
    };
    const int left = within(x >> FractionBits, texture.Size().x);
    const int right = within((x >> FractionBits) + 1, texture.Size().x);
    const Pixel* upper = texture.Row(within(y >> FractionBits, texture.Size().y));
    const Pixel* lower = texture.Row(within((y >> FractionBits) + 1, texture.Size().y));
    return Mix(Mix(upper[left], upper[right], share(x)), Mix(lower[left], lower[right], share(x)), share(y));
}

// The first pixel whose centre is at or after an edge. Triangles that share the edge thus neither overlap nor gape.
int FirstPixel(float edge, int low, int high) {
    // An edge at 2.5 gives pixel 2, and one at 2.6 gives pixel 3. The upper limit is applied last,
    // so with an empty clip the start and the end both become `high` and nothing is drawn.
    return std::min(std::max(ToInt(std::ceil(edge - 0.5F)), low), high);
}

float EdgeAt(Vec2 top, Vec2 bottom, float y) {
    // The two points must differ in height; DrawTriangle sees to that.
    return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

// Maps the corners of the unit triangle to a triangle's.
Affine Frame(Vec2 a, Vec2 b, Vec2 c) {
    return {b - a, c - a, a};
}

}  // namespace

std::unique_ptr<Texture> BitmapSurface::CreateTexture(glm::ivec2 size) {
    return std::make_unique<BitmapTexture>(size);
}

void BitmapSurface::BeginFrame(Pixel background) {
    std::ranges::fill(_picture.Pixels(), background);
}

void BitmapSurface::Draw(const Batch& batch) {
    static const Bitmap White({1, 1}, {255, 255, 255, 255});
    // Without a texture, every sample is white and the tint alone gives the colour. Any other
    // texture must come from this class's CreateTexture, as the cast is not checked.
    const Bitmap& texture = batch.texture != nullptr ? static_cast<const BitmapTexture*>(batch.texture)->bitmap : White;
    const Clip clip{glm::max(batch.clip.min, 0), glm::min(batch.clip.max, Size())};
    // One or two vertices left over at the end are ignored.
    for (std::size_t first = 0; first + 3 <= batch.vertices.size(); first += 3) {
        DrawTriangle(std::span(batch.vertices).subspan(first).first<3>(), texture, clip);
    }
}

void BitmapSurface::DrawTriangle(std::span<const Vertex, 3> corners, const Bitmap& texture, const Clip& clip) {
    std::array points{corners[0].position, corners[1].position, corners[2].position};
    // Sources are shares of the texture's size. Taking off half a texel puts texel centres on
    // whole numbers: 0.5 of a width of 4 gives 1.5, midway between texels 1 and 2.
    const auto texel = [&](std::size_t index) { return corners[index].source * Vec2{texture.Size()} - 0.5F; };
    // Leads from the picture back to the unit triangle, and from there to the texture. It pairs
    // points with corners by index, so it must come before the sort.
    const Affine toTexel = Frame(texel(0), texel(1), texel(2)) * Frame(points[0], points[1], points[2]).Inverse();
    const auto fixed = [](float value) { return std::int64_t{ToInt(std::round(value * FixedOne))}; };
    // One pixel to the right always moves the source by the same amount, so the inner loop only
    // needs additions.
    const std::int64_t stepX = fixed(toTexel.xAxis.x);
    const std::int64_t stepY = fixed(toTexel.xAxis.y);
    // The first corner's tint serves for the whole triangle.
    const Pixel tint = corners[0].tint;
    const bool isTinted = tint != Pixel{255, 255, 255, 255};

    std::ranges::sort(points, {}, [](Vec2 point) { return point.y; });
    const auto [top, middle, bottom] = points;
    const int endRow = FirstPixel(bottom.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(top.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        const float longSide = EdgeAt(top, bottom, y);
        // The long side spans all rows, and the other two sides take turns at the middle point.
        // Row centres lie at or below the top and above the bottom, so a level side is never
        // chosen and EdgeAt never divides by zero.
        const float shortSide = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        const int begin = FirstPixel(std::min(longSide, shortSide), clip.min.x, clip.max.x);
        const int end = FirstPixel(std::max(longSide, shortSide), clip.min.x, clip.max.x);

        const Vec2 start = toTexel.Apply(Vec2{static_cast<float>(begin) + 0.5F, y});
        // Each row starts from an exact place, so rounding errors in the steps do not add up from
        // row to row.
        std::int64_t sourceX = fixed(start.x);
        std::int64_t sourceY = fixed(start.y);
        Pixel* out = _picture.Row(row);
        for (int x = begin; x < end; ++x, sourceX += stepX, sourceY += stepY) {
            const Pixel sample = Sample(texture, sourceX, sourceY);
            if (sample.a != 0) {
                const Pixel pixel = isTinted ? sample.Tinted(tint) : sample;
                // An opaque pixel hides what is below, which saves the blending.
                out[x] = pixel.a == 255 ? pixel : pixel.Over(out[x]);
            }
        }
    }
}

}  // namespace scrapline
