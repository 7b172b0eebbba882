/*
 * Measures boxes in one another's space by way of the canvas, and turns distances into scroll
 * shares.
 */
#include "core/utility/RectExtension.h"

namespace scrapline {

Rect RectExtension::TransformBoundsTo(const SceneObject* source, const SceneObject& target) {
    // The product applies from right to left: source to canvas, then canvas to target.
    return source != nullptr ? (target.ToCanvas().Inverse() * source->ToCanvas()).Apply(source->LocalRect()) : Rect{};
}

float RectExtension::NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance) {
    // The canvas is flat: nothing lies hidden along a third axis.
    if (axis != 0 && axis != 1) {
        return 0.0F;
    }
    const SceneObject& view = scrollView.Object();
    // Content 900 high in a view 600 high hides 300, so a distance of 150 becomes 0.5.
    const float hidden = TransformBoundsTo(scrollView.content.Get(), view).Size()[axis] - view.size[axis];
    return hidden > 0.0F ? distance / hidden : 0.0F;
}

void RectExtension::ScrollToCenter(ScrollView& scrollView, const SceneObject& target) {
    const SceneObject& view = scrollView.Object();
    const float belowCentre = TransformBoundsTo(&target, view).Centre().y - view.LocalRect().Centre().y;
    // A positive offset lowers the position. If the content hides nothing, the share is 0 and the
    // position stays.
    scrollView.SetVerticalPosition(scrollView.VerticalPosition() - NormalizeScrollDistance(scrollView, 1, belowCentre));
}

}  // namespace scrapline
