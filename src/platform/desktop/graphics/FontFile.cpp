#include "platform/desktop/graphics/FontFile.h"

#include <SDL_ttf.h>

#include <utility>

#include "platform/engine/Log.h"

namespace scrapline {
namespace {

// Metrics come in whole pixels, so they are taken from very large type.
constexpr int MeasuringSize = 1000;
constexpr int SideBearing = 30;

float ShareOfSize(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

// Copies a rendered glyph and frees it. Null gives an empty bitmap.
Bitmap Take(SDL_Surface* picture) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned(picture, SDL_FreeSurface);
    if (!owned) {
        return {};
    }
    Bitmap bitmap({picture->w, picture->h});
    SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels, picture->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.Pixels().data(), bitmap.Pitch());
    bitmap.Premultiply();
    return bitmap;
}

}  // namespace

// The opened font, which is set to one size and outline at a time.
class FontFile::Face {
public:
    explicit Face(std::filesystem::path file) : _file(std::move(file)) {}
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        if (_font != nullptr) {
            TTF_CloseFont(_font);
        }
        if (_tried) {
            TTF_Quit();
        }
    }

    TTF_Font* At(int size, int outline) {
        if (!std::exchange(_tried, true)) {
            Open();
        }
        if (_font != nullptr && (size != _size || outline != TTF_GetFontOutline(_font))) {
            _size = size;
            TTF_SetFontOutline(_font, outline);
            TTF_SetFontSize(_font, size);
        }
        return _font;
    }

private:
    void Open() {
        // From a file, every glyph would cost dozens of small reads.
        std::size_t length = 0;
        _bytes.reset(SDL_LoadFile(_file.c_str(), &length));
        if (TTF_Init() == 0 && _bytes) {
            _font = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.get(), static_cast<int>(length)), 1, _size);
        }
        if (_font == nullptr) {
            Log::Error("Cannot load {}: {}", _file.string(), SDL_GetError());
            return;
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    std::filesystem::path _file;
    std::unique_ptr<void, void (*)(void*)> _bytes{nullptr, SDL_free};
    TTF_Font* _font = nullptr;
    int _size = MeasuringSize;
    bool _tried = false;
};

FontFile::FontFile(std::filesystem::path file) : _face(std::make_unique<Face>(std::move(file))) {}

FontFile::~FontFile() = default;

const FontFile::Metrics& FontFile::MetricsOf(char32_t code) {
    const auto [entry, isNew] = _metrics.try_emplace(code);
    if (TTF_Font* font = isNew ? _face->At(MeasuringSize, 0) : nullptr) {
        int advance = 0;
        int right = 0;
        TTF_GlyphMetrics32(font, code, nullptr, &right, nullptr, nullptr, &advance);
        // The font gives its Cyrillic hard sign too little room, and the next letter would run into it.
        if (code == U'ъ') {
            advance = std::max(advance, right + SideBearing);
        }
        entry->second = {ShareOfSize(advance), TTF_GlyphIsProvided32(font, code) != 0};
    }
    return entry->second;
}

float FontFile::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32U | right);
    if (TTF_Font* font = isNew ? _face->At(MeasuringSize, 0) : nullptr) {
        entry->second = ShareOfSize(TTF_GetFontKerningSizeGlyphs32(font, left, right));
    }
    return entry->second;
}

FontFile::Shape FontFile::Render(char32_t code, int size, int outline) {
    TTF_Font* font = _face->At(size, outline);
    int left = 0;
    int top = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0) {
        return {};
    }
    const Bitmap cell = Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    // The cell starts at the pen and the top of the line, unless the glyph reaches out of it. An outline moves the
    // glyph in its cell by the outline's width, but is counted twice in the heights.
    const glm::ivec2 pen{std::max(-left, 0) + outline, std::max(TTF_FontAscent(font), top) - outline};
    const Bitmap::Area ink = cell.ShownArea();
    return {cell.Cropped(ink.corner, ink.size), ink.corner - pen};
}

}  // namespace scrapline
