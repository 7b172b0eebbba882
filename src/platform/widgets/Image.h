#pragma once

#include "platform/engine/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// A sprite over its object's rectangle. A nine-slice sprite keeps its borders; any other keeps its proportions and is
// centred, unless it is told to stretch.
class Image : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise };

    explicit Image(Sprite sprite = {}) : sprite(sprite) {}

    void Draw(Painter& painter, const DrawState& state) const override;

    Sprite sprite;
    Color color;  // unlike the object's tint, this leaves the children alone
    bool stretch = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1.0F;  // any value will do: it is held to 0..1, and not-a-number is 0
    float fillStart = 0.0F;   // of a clockwise fill, in degrees from straight up

private:
    void Shape(float share) const;

    mutable Mesh _mesh;  // kept for its memory
};

}  // namespace scrapline
