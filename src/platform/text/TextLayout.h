#pragma once

#include "platform/text/Markup.h"
#include "platform/text/Typeface.h"

namespace scrapline {

// Marked-up text broken into lines and placed in a box whose top left corner is (0, 0).
struct TextLayout {
    struct Options {
        float fontSize = 0.0F;
        // Text that is too large shrinks until it is inside the box, but `fits` only down to this size.
        // At or above the font size it never shrinks.
        float minFontSize = 0.0F;
        // A side of 0 sets no limit.
        Vec2 box{0.0F};
        // From (0, 0), top left, to (1, 1), bottom right.
        Vec2 alignment{0.5F};
        bool wraps = false;
        bool markup = true;

        bool operator==(const Options&) const = default;
    };

    // A symbol that leaves ink, at its size after shrinking.
    struct Glyph {
        // The square that an inline sprite fills.
        [[nodiscard]] Rect SpriteBox() const;

        Markup::Symbol symbol;
        // On the baseline, at the left.
        Vec2 pen;
    };

    [[nodiscard]] static TextLayout Of(std::string_view text, const Options& options, Typeface& typeface);

    std::vector<Glyph> glyphs;
    Rect bounds;
    int lineCount = 0;
    // What shrinking left of every size.
    float scale = 1.0F;
    // Inside the box, at no less than the smallest size, and with no word cut in two.
    bool fits = true;
    bool hasMissingGlyph = false;
};

}  // namespace scrapline
