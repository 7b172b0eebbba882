#pragma once

#include "platform/engine/Graphic.h"
#include "platform/widgets/Mesh.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

// What graphics draw with, back to front.
class Painter {
public:
    virtual ~Painter() = default;

    // Places are in the state's space, and everything takes the state's tint.
    virtual void DrawMesh(const Sprite& sprite, const Mesh& mesh, const DrawState& state) = 0;
    // The pen is on the baseline. With an outline, a share of the size, it draws the stroke around the character.
    virtual void DrawGlyph(char32_t code, Vec2 pen, float size, float outline, const DrawState& state) = 0;

    // The whole sprite, stretched over a rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& area, const DrawState& state) {
        if (!sprite.Info().bounds.IsEmpty()) {
            _quad.Stretch(area, sprite.Size());
            DrawMesh(sprite, _quad, state);
        }
    }

private:
    Mesh _quad;
};

}  // namespace scrapline
