/*
 * Holds the pixel work that is done in memory: measuring, cutting, shrinking, pasting and
 * converting alpha. Cropped relies on Paste, which does the clipping for both. Halved and Whiten
 * expect premultiplied colours, while Premultiply and Unpremultiply convert from and to the form
 * that picture files hold. The other methods work on either form.
 */
#include "platform/desktop/graphics/Bitmap.h"

#include <algorithm>
#include <glm/common.hpp>

namespace scrapline {

Bitmap::Bitmap(glm::ivec2 size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

std::optional<Pixel> Bitmap::PlainColour(Area area) const {
    if (area.size.x <= 0 || area.size.y <= 0) {
        return std::nullopt;
    }
    // The area must lie within the bitmap, for nothing here clips it.
    const Pixel first = Row(area.corner.y)[area.corner.x];
    for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
        if (const Pixel* row = Row(y) + area.corner.x; std::count(row, row + area.size.x, first) != area.size.x) {
            return std::nullopt;
        }
    }
    return first;
}

Bitmap::Area Bitmap::ShownArea() const {
    // The bounds start inside out, so the first visible pixel sets both. If there is none, high
    // stays at -1 and the area is empty.
    glm::ivec2 low = _size;
    glm::ivec2 high{-1};
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (Row(y)[x].a != 0) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
    }
    // Both bounds are inclusive, hence the 1: a lone pixel at (3, 5) gives a size of 1 by 1.
    return high.x < 0 ? Area{} : Area{low, high + 1 - low};
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 size) const {
    Bitmap part(size);
    // The new bitmap starts clear, and shifting the source by the negative corner puts the wanted
    // part at its origin.
    part.Paste(*this, -corner);
    return part;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column is then averaged with itself.
    Bitmap half((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, _size.y - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half._size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _size.x - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Adding 2 rounds to the nearest: 1, 2, 2 and 2 add up to 7, and 9 / 4 gives 2.
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            out[x] = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& other, glm::ivec2 corner) {
    // Only the overlap is copied. Without one, the loop's conditions fail before any row is
    // touched.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + other._size, _size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::copy_n(other.Row(y - corner.y) + (from.x - corner.x), to.x - from.x, Row(y) + from.x);
    }
}

void Bitmap::Whiten() {
    for (Pixel& pixel : _pixels) {
        // White multiplied by its alpha has that alpha in every channel.
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : _pixels) {
        if (pixel.a != 255) {
            pixel = {Pixel::Scale(pixel.b, pixel.a), Pixel::Scale(pixel.g, pixel.a), Pixel::Scale(pixel.r, pixel.a),
                     pixel.a};
        }
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : _pixels) {
        // Clear pixels have no colour to restore and would divide by zero, and opaque ones are the
        // same in both forms.
        if (pixel.a != 0 && pixel.a != 255) {
            const auto restore = [alpha = pixel.a](int channel) {
                // Half of alpha rounds to the nearest: 50 at alpha 100 gives 12800 / 100 = 128.
                // The cap catches a channel greater than its alpha.
                return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
            };
            pixel = {restore(pixel.b), restore(pixel.g), restore(pixel.r), pixel.a};
        }
    }
}

}  // namespace scrapline
