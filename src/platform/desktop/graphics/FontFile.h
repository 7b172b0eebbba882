#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/desktop/graphics/Bitmap.h"
#include "platform/text/Typeface.h"

namespace scrapline {

// A TrueType font, opened when it is first needed. One that cannot be opened is a logged error and has no glyphs.
class FontFile final : public Typeface {
public:
    // White on clear.
    struct Shape {
        Bitmap bitmap;
        // From the pen to the bitmap's top left corner.
        glm::ivec2 offset{0};
    };

    explicit FontFile(std::filesystem::path file);
    ~FontFile() override;

    [[nodiscard]] bool HasGlyph(char32_t code) override { return MetricsOf(code).exists; }
    [[nodiscard]] float Advance(char32_t code) override { return MetricsOf(code).advance; }
    [[nodiscard]] float Kerning(char32_t left, char32_t right) override;

    // With an outline, the shape is the stroke that reaches so many pixels to either side of the glyph's edge.
    [[nodiscard]] Shape Render(char32_t code, int size, int outline);

private:
    class Face;

    struct Metrics {
        float advance = 0.0F;
        bool exists = false;
    };

    const Metrics& MetricsOf(char32_t code);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace scrapline
