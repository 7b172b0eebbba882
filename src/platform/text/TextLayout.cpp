/*
 * Breaks styled symbols into lines, looks for a scale at which they fit the box, and places the
 * glyphs. A Typesetter parses and measures once, at full size, and Set then breaks, shrinks if
 * need be, and places. Trying a scale doesn't measure again: the line width is divided by the
 * scale instead. Placing moves the symbols into the result, so a Typesetter is good for one Set.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace scrapline {
namespace {

// Shares of the font size. They put capitals and digits in the middle of a line.
constexpr float LineHeight = 1.15F;
constexpr float Ascent = 0.9F;
// How far the middle of a line lies above its baseline: 0.9 - 0.575 = 0.325.
constexpr float CapitalsMiddle = Ascent - LineHeight / 2.0F;
// The part of the first and last lines together that holds no ink, and so may overhang the box.
constexpr float Leading = LineHeight - 1.0F;
constexpr float SpriteSide = 1.1F;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Pixels of rounding error that still count as inside.
constexpr float Tolerance = 0.01F;
// The floor of the search in Shrink, reached even when the text still doesn't fit there.
constexpr float SmallestScale = 0.1F;
// Each step halves the range, so even the widest, 0.1 to 1, ends within 0.9 / 128, about 0.007.
constexpr int ShrinkSteps = 7;

float LimitOf(float side) {
    if (side > 0.0F) {
        return side;
    }
    return Unlimited;
}

// These take the width of a space and leave no glyph, but IsGap doesn't count them, so no line
// breaks at them.
bool IsNoBreakSpace(char32_t code) {
    return code == U'\u00A0' || code == U'\u202F';
}

// The symbols from `begin` up to but not including `end`. Gaps after the last visible symbol are
// left out of both `end` and `width`; `fontSize` is the largest among the symbols that are not
// gaps.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0F;
    float fontSize = 0.0F;
};

// At the text's full size.
struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0.0F};
    // Some line was too narrow for a stretch without a break. This alone makes Fits fail, so that
    // shrinking is tried before a word is cut.
    bool cutsWord = false;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextLayout::Options& options, Typeface& typeface)
        : _options(options),
          _symbols(options.markup ? Markup::Parse(text, options.fontSize) : Markup::Verbatim(text, options.fontSize)),
          _limit(LimitOf(options.box.x), LimitOf(options.box.y)) {
        Measure(typeface);
    }

    TextLayout Set() {
        Paragraph paragraph = Break(1.0F);
        _layout.fits = Fits(paragraph, 1.0F);
        if (!_layout.fits && _options.minFontSize < _options.fontSize) {
            Shrink();
            paragraph = Break(_layout.scale);
        }
        Place(paragraph);
        return std::move(_layout);
    }

private:
    // The sprite is tested first because a sprite has code 0, which would pass for a gap. Tabs and
    // other control characters are gaps.
    [[nodiscard]] bool IsGap(std::size_t index) const {
        return _symbols[index].sprite.empty() && _symbols[index].code <= U' ';
    }

    void Measure(Typeface& typeface) {
        _advances.reserve(_symbols.size());
        char32_t previous = 0;
        for (std::size_t index = 0; index < _symbols.size(); ++index) {
            const Markup::Symbol& symbol = _symbols[index];
            // Measured as a plain space, so that the font needs no glyph of its own for these and
            // none is reported missing.
            const char32_t code = IsNoBreakSpace(symbol.code) || symbol.code == U'\t' ? U' ' : symbol.code;
            float advance = symbol.sprite.empty() ? 0.0F : SpriteSide;
            if (code >= U' ') {
                advance = typeface.Advance(code);
                _layout.hasMissingGlyph = _layout.hasMissingGlyph || !typeface.HasGlyph(code);
                // Kerning widens or narrows the symbol before, so the pen is already right when it
                // reaches this one. A `previous` above a space also proves that `_advances` is not
                // empty. Sprites, with code 0, take no part.
                if (previous > U' ') {
                    _advances.back() += typeface.Kerning(previous, code) * symbol.size;
                }
            }
            _advances.push_back(advance * symbol.size);
            previous = code;
        }
    }

    // The longest line from `begin` on, and where the line after it begins.
    [[nodiscard]] std::pair<Line, std::size_t> NextLine(std::size_t begin, float maxWidth, bool& cutsWord) const {
        Line line{begin, begin};
        std::optional<std::pair<Line, std::size_t>> lastBreak;
        float pen = 0.0F;
        for (std::size_t index = begin; index < _symbols.size(); ++index) {
            if (_symbols[index].code == U'\n') {
                return {line, index + 1};
            }
            pen += _advances[index];
            // A gap moves the pen but not the end of the line, so trailing spaces can't make it
            // too wide. In a run of spaces the break moves on with each, so the next line starts
            // after them all. Gaps at the start of a line offer no break.
            if (IsGap(index)) {
                if (line.end > begin && !SeparatesDigits(index)) {
                    lastBreak = {line, index + 1};
                }
                continue;
            }
            // With advances of 10 and a width of 35, "aa bb" reaches 40 at the first 'b' and falls
            // back to the break after the space: the line is "aa", 20 wide, and the next begins at
            // index 3. A line takes at least one visible symbol however narrow the box is;
            // otherwise Break would never get ahead.
            if (pen > maxWidth && line.end > begin) {
                cutsWord = cutsWord || !lastBreak;
                return lastBreak.value_or(std::pair{line, index});
            }
            line = {begin, index + 1, pen, std::max(line.fontSize, _symbols[index].size)};
            if (IsJoiningHyphen(index)) {
                lastBreak = {line, index + 1};
            }
        }
        return {line, _symbols.size()};
    }

    // The groups of a number such as "3 000" stay on one line.
    [[nodiscard]] bool SeparatesDigits(std::size_t index) const {
        const auto isDigit = [this](std::size_t at) {
            return at < _symbols.size() && _symbols[at].code >= U'0' && _symbols[at].code <= U'9';
        };
        return index > 0 && isDigit(index - 1) && isDigit(index + 1);
    }

    // A minus sign stays with its number.
    [[nodiscard]] bool IsJoiningHyphen(std::size_t index) const {
        // Codes from 'A' up stand for letters here, which takes in all other scripts. "well-known"
        // may break after its hyphen, "5-3" and " -3" may not.
        return _symbols[index].code == U'-' && index > 0 && _symbols[index - 1].code >= U'A';
    }

    [[nodiscard]] Paragraph Break(float scale) const {
        // The advances stay at full size, so a box 200 wide at scale 0.5 offers about 400.
        const float maxWidth = _options.wraps ? (_limit.x + Tolerance) / scale : Unlimited;
        Paragraph paragraph;
        for (std::size_t begin = 0; begin < _symbols.size();) {
            auto [line, next] = NextLine(begin, maxWidth, paragraph.cutsWord);
            // A line without visible symbols takes the size of its first symbol, which may be the
            // newline itself, so that blank lines keep their height. A newline at the very end of
            // the text adds no further line.
            if (line.end == begin) {
                line.fontSize = _symbols[begin].size;
            }
            paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + line.fontSize * LineHeight};
            paragraph.lines.push_back(line);
            begin = next;
        }
        return paragraph;
    }

    [[nodiscard]] bool Fits(const Paragraph& paragraph, float scale) const {
        if (paragraph.lines.empty()) {
            return true;
        }
        // Half the leading above the first line and half below the last. One line of size 40 is 46
        // high, less 6, and so fits a box 40 high.
        const float overhang = (paragraph.lines.front().fontSize + paragraph.lines.back().fontSize) * Leading / 2.0F;
        const Vec2 size = (paragraph.size - Vec2{0.0F, overhang}) * scale - Tolerance;
        return !paragraph.cutsWord && size.x <= _limit.x && size.y <= _limit.y;
    }

    // Tries the smallest allowed scale first, and that alone decides `fits`. If it fits, the
    // search runs between it and 1 for something larger; if not, between 0.1 and it. With sizes 40
    // and 20 the first try is 0.5, and then, if that fits, 0.75. `good` is a scale that passed or
    // the floor of 0.1, so Set can break the lines anew with it.
    void Shrink() {
        const float smallestAllowed = std::max(_options.minFontSize / _options.fontSize, SmallestScale);
        _layout.fits = Fits(Break(smallestAllowed), smallestAllowed);
        float good = _layout.fits ? smallestAllowed : SmallestScale;
        float bad = _layout.fits ? 1.0F : smallestAllowed;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float middle = (good + bad) / 2.0F;
            (Fits(Break(middle), middle) ? good : bad) = middle;
        }
        _layout.scale = good;
    }

    void Place(const Paragraph& paragraph) {
        const float scale = _layout.scale;
        // Uses the box as given and not `_limit`, whose infinity would spoil the sum. On a side of
        // 0 the text is aligned around the origin: centred and 100 wide, it starts at -50.
        const Vec2 corner = (_options.box - paragraph.size * scale) * _options.alignment;
        _layout.bounds = {corner, corner + paragraph.size * scale};
        _layout.lineCount = static_cast<int>(paragraph.lines.size());
        _layout.glyphs.reserve(_symbols.size());

        float top = corner.y;
        for (const Line& line : paragraph.lines) {
            // Each line is aligned by its own width, while its top follows from the block as a
            // whole.
            Vec2 pen{(_options.box.x - line.width * scale) * _options.alignment.x,
                     top + line.fontSize * Ascent * scale};
            for (std::size_t index = line.begin; index < line.end; ++index) {
                if (!IsGap(index) && !IsNoBreakSpace(_symbols[index].code)) {
                    // Moves the symbol out, so nothing after this may read it; the pen goes on by
                    // `_advances`.
                    _layout.glyphs.push_back({std::move(_symbols[index]), pen});
                    _layout.glyphs.back().symbol.size *= scale;
                }
                pen.x += _advances[index] * scale;
            }
            top += line.fontSize * LineHeight * scale;
        }
    }

    TextLayout::Options _options;
    std::vector<Markup::Symbol> _symbols;
    Vec2 _limit;
    // One for each symbol, at full size, with the kerning towards the next symbol included.
    std::vector<float> _advances;
    TextLayout _layout;
};

}  // namespace

// Centres the square on the middle of the capitals. At size 40 it is 44 high, from 35 above the
// baseline to 9 below.
Rect TextLayout::Glyph::SpriteBox() const {
    const Vec2 corner = pen - Vec2{0.0F, CapitalsMiddle + SpriteSide / 2.0F} * symbol.size;
    return {corner, corner + SpriteSide * symbol.size};
}

TextLayout TextLayout::Of(std::string_view text, const Options& options, Typeface& typeface) {
    return Typesetter(text, options, typeface).Set();
}

}  // namespace scrapline
