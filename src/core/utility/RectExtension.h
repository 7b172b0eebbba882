#pragma once

#include "platform/widgets/ScrollView.h"

namespace scrapline {

// Measuring rectangles against one another, for scrolling a view to one of them.
struct RectExtension {
    // The box around `source` in the space of `target`; empty without a source.
    [[nodiscard]] static Rect TransformBoundsTo(const SceneObject* source, const SceneObject& target);
    // A distance along an axis (0 for x, 1 for y) as a share of the content that the view hides; 0 if it hides none.
    [[nodiscard]] static float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance);
    static void ScrollToCenter(ScrollView& scrollView, const SceneObject& target);
};

}  // namespace scrapline
