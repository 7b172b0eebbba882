#pragma once

#include "platform/engine/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// Sprites thrown from the object's rectangle when it is activated, which shrink and fade as they age. Each one's flight
// is a function of time alone, so they cost nothing until they are drawn and take nothing from the game's random
// numbers.
class Particles : public Graphic {
public:
    struct Range {
        float least = 0.0F;
        float most = 0.0F;
    };
    struct Style {
        Sprite sprite;
        Color color;
        int count = 8;
        Range life{0.4F, 0.7F};         // seconds
        Range size{20.0F, 36.0F};       // width in pixels
        Range speed{150.0F, 350.0F};    // pixels a second
        Range direction{0.0F, 360.0F};  // degrees clockwise from straight up
        float gravity = 0.0F;           // pixels a second squared, downward
        float spin = 0.0F;              // the most degrees a second, either way
        float endScale = 0.3F;
        bool loops = false;  // a steady stream in place of one burst
    };

    explicit Particles(const Style& style) : style(style) {}

    // Throws them again.
    void Burst();
    void Draw(Painter& painter, const DrawState& state) const override;

    Style style;

private:
    void OnEnable() override;

    double _startTime = 0.0;
    std::uint64_t _seed = 0;
};

}  // namespace scrapline
