/*
 * Finds the place on a texture for a character at a shown size and outline, and draws it there the
 * first time. `Find` rounds the request to a key and has `Add` render a new one, which goes where
 * `Reserve` makes room on the last page. `Trim` drops all of it at once, so no glyph or texture
 * pointer from before may be used after it.
 */
#include "platform/desktop/graphics/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/Math.h"

namespace scrapline {
namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;
constexpr int Margin = 1;
constexpr float Oversampling = 1.3F;
constexpr float WidestOutline = 0.5F;
constexpr std::array Sizes{16, 24, 36, 54, 80, 120, 180};

// The first size not below the enlarged one: 20 becomes 26 and gets 36. Anything beyond 180 gets
// 180.
int SizeFor(float shownSize) {
    const auto size = std::ranges::lower_bound(Sizes, ToInt(shownSize * Oversampling));
    return size == Sizes.end() ? Sizes.back() : *size;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, float shownSize, float outline) {
    const int size = SizeFor(shownSize);
    // A thin outline must not round to 0, which stands for the filled glyph: 0.01 at size 16 gives
    // 1.
    const int stroke = outline > 0.0F
                           ? std::max(ToInt(std::round(std::min(outline, WidestOutline) * static_cast<float>(size))), 1)
                           : 0;
    const auto [entry, isNew] =
        _glyphs.try_emplace(std::uint64_t{code} << 32U | static_cast<unsigned>(size << 16U | stroke));
    if (isNew) {
        entry->second = Add(code, size, stroke);
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (_pages.size() > MostPages) {
        // Glyphs point at pages, so both go together. `Reserve` resets the cursor once there is no
        // page.
        _glyphs.clear();
        _pages.clear();
    }
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code, int size, int outline) {
    const FontFile::Shape shape = _font.Render(code, size, outline);
    if (shape.bitmap.Pixels().empty()) {
        return {};
    }
    // Filtering reaches half a pixel beyond what is drawn, so the clear edge is a pixel wider than the margin.
    constexpr int Edge = Margin + 1;
    const Bitmap cell = shape.bitmap.Cropped(glm::ivec2{-Edge}, shape.bitmap.Size() + 2 * Edge);
    const glm::ivec2 place = Reserve(cell.Size());
    _pages.back()->Paste(cell, place);

    // A shape of 10 by 12 takes a cell of 14 by 16, of which the middle 12 by 14 is shown.
    const glm::ivec2 corner = place + Edge - Margin;
    const glm::ivec2 extent = shape.bitmap.Size() + 2 * Margin;
    const auto scaled = [extent](glm::ivec2 from, int unit) {
        return Rect{Vec2{from} / static_cast<float>(unit), Vec2{from + extent} / static_cast<float>(unit)};
    };
    return {_pages.back().get(), scaled(corner, PageSide), scaled(shape.offset - Margin, size)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // The next row starts below the tallest cell of this one: from {1000, 0} in a row 40 high, a
    // cell 30 wide moves to {0, 40}.
    if (_cursor.x + size.x > PageSide) {
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    }
    if (_pages.empty() || _cursor.y + size.y > PageSide) {
        _pages.push_back(_surface.CreateTexture({PageSide, PageSide}));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

}  // namespace scrapline
