/*
 * Draws a sprite in three steps: leave if nothing would show, shape the mesh for the object's
 * present rectangle and fill, and paint it in the combined tint. The mesh is shaped anew in every
 * such draw, so changed fields need no notice.
 */
#include "platform/widgets/Image.h"

#include "platform/engine/Math.h"
#include "platform/services/Painter.h"

namespace scrapline {
namespace {

Rect FilledPart(Rect box, Image::Fill fill, float share) {
    if (fill == Image::Fill::FromLeft) {
        box.max.x = box.min.x + box.Size().x * share;
    } else if (fill == Image::Fill::FromBottom) {
        box.min.y = box.max.y - box.Size().y * share;
    }
    return box;
}

}  // namespace

void Image::Draw(Painter& painter, const DrawState& state) const {
    const float share = fill == Fill::Whole ? 1.0F : Clamp01(fillAmount);
    const Rect shown = state.transform.Apply(Object().LocalRect()).Intersection(state.clip);
    if (sprite.Info().bounds.IsEmpty() || share == 0.0F || shown.IsEmpty()) {
        return;
    }
    Shape(share);
    DrawState coloured = state;
    coloured.tint = state.tint * color;
    painter.DrawMesh(sprite, _mesh, coloured);
}

void Image::Shape(float share) const {
    Rect box = Object().LocalRect();
    const Mesh::Borders& borders = sprite.Info().borders;
    if (borders.topLeft + borders.bottomRight != Vec2{0.0F}) {
        _mesh.Slice(box, FilledPart(box, fill, share), sprite.Size(), borders);
    } else {
        box = stretch ? box : Mesh::FitInside(box, sprite.Size());
        _mesh.Stretch(box, sprite.Size());
        if (share < 1.0F && fill != Fill::Clockwise) {
            // `box` is the fitted one by now, so the share is of the picture and not of the
            // object's rectangle.
            _mesh.KeepInside(FilledPart(box, fill, share));
        }
    }
    // A sector is no rectangle, so it is cut from the finished mesh, for sprites with and without
    // borders.
    if (share < 1.0F && fill == Fill::Clockwise) {
        _mesh.KeepSector(box.Centre(), fillStart, share);
    }
}

}  // namespace scrapline
