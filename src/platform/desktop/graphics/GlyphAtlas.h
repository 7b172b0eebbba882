#pragma once

#include <unordered_map>

#include "platform/desktop/graphics/FontFile.h"
#include "platform/desktop/graphics/Surface.h"

namespace scrapline {

// The glyphs drawn so far, packed into a few textures. They are rendered at a handful of sizes, somewhat larger than
// they are shown, which keeps them sharp wherever they fall between pixels.
class GlyphAtlas {
public:
    struct Glyph {
        // Null for a glyph without ink.
        const Texture* texture = nullptr;
        Rect source;
        // Around the pen, in shares of the font size.
        Rect box;
    };

    GlyphAtlas(Surface& surface, FontFile& font) : _surface(surface), _font(font) {}

    // `outline` is a share of the font size.
    [[nodiscard]] const Glyph& Find(char32_t code, float shownSize, float outline);
    // Starts afresh if much has piled up. Call it between frames.
    void Trim();

private:
    [[nodiscard]] Glyph Add(char32_t code, int size, int outline);
    [[nodiscard]] glm::ivec2 Reserve(glm::ivec2 size);

    Surface& _surface;
    FontFile& _font;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

}  // namespace scrapline
