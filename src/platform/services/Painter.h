#pragma once

#include "platform/engine/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// What graphics draw with, back to front.
class Painter {
public:
    virtual ~Painter() = default;

    // The whole sprite, stretched over a rectangle of the state's space.
    virtual void DrawSprite(const Sprite& sprite, const Rect& area, const DrawState& state) = 0;
};

}  // namespace scrapline
