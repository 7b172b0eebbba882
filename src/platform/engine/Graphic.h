#pragma once

#include <functional>
#include <optional>

#include "platform/engine/SceneObject.h"

namespace scrapline {

class Painter;

// How an object appears in this frame, with everything that it inherits from its ancestors.
struct DrawState {
    // Empty when the object is inactive or hidden. A transparent one still has a state, and still takes presses.
    [[nodiscard]] static std::optional<DrawState> Of(const SceneObject& object);
    [[nodiscard]] std::optional<DrawState> OfChild(const SceneObject& child) const;

    Affine transform;  // from the object's space to the canvas
    Rect clip{{0.0F, 0.0F}, CanvasSize};
    Color tint;
    float flash = 0.0F;  // how far towards white
    bool locked = false;
};

using Visitor = std::function<void(SceneObject&, const DrawState&)>;

// Calls the visitor for each object of the tree that shows, from the back to the front. It may not change the tree.
void VisitVisible(SceneObject& root, const Visitor& visit);

// A component that draws, in its object's rectangle and under the object's children.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter, const DrawState& state) const = 0;
};

}  // namespace scrapline
