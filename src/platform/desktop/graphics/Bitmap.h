#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace scrapline {

// A colour already multiplied by its alpha, so that filtering never drags the colour of clear pixels into an edge.
// The channels are in the order that displays take without conversion.
struct Pixel {
    // This pixel laid on top of another.
    [[nodiscard]] Pixel Over(Pixel below) const {
        const auto channel = [this](std::uint8_t top, std::uint8_t bottom) {
            return static_cast<std::uint8_t>(top + Scale(bottom, 255U - a));
        };
        return {channel(b, below.b), channel(g, below.g), channel(r, below.r), channel(a, below.a)};
    }

    [[nodiscard]] Pixel Tinted(Pixel tint) const {
        return {Scale(b, tint.b), Scale(g, tint.g), Scale(r, tint.r), Scale(a, tint.a)};
    }

    // The share of a channel, where 255 is all of it.
    [[nodiscard]] static std::uint8_t Scale(unsigned channel, unsigned share) {
        return static_cast<std::uint8_t>((channel * share + 127U) / 255U);
    }

    bool operator==(const Pixel&) const = default;

    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
};

// A picture in memory, row by row from the top.
class Bitmap {
public:
    struct Area {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
    };

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});

    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    [[nodiscard]] int Pitch() const { return _size.x * static_cast<int>(sizeof(Pixel)); }
    [[nodiscard]] std::span<Pixel> Pixels() { return _pixels; }
    [[nodiscard]] std::span<const Pixel> Pixels() const { return _pixels; }
    [[nodiscard]] Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
    [[nodiscard]] const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
    [[nodiscard]] bool IsOpaque() const;
    // The one colour of an area, if it has only one.
    [[nodiscard]] std::optional<Pixel> PlainColour(Area area) const;
    // The box around all pixels that are not clear.
    [[nodiscard]] Area ShownArea() const;

    // Whatever lies outside this bitmap comes out clear.
    [[nodiscard]] Bitmap Cropped(glm::ivec2 corner, glm::ivec2 size) const;
    [[nodiscard]] Bitmap Halved() const;

    // Replaces the pixels under the other bitmap, which may overhang.
    void Paste(const Bitmap& other, glm::ivec2 corner);
    // Keeps the shape and makes it white.
    void Whiten();

    // Picture files hold colours that are not multiplied by alpha.
    void Premultiply();
    void Unpremultiply();

private:
    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace scrapline
