#pragma once

#include "platform/engine/SceneObject.h"

namespace scrapline {

// Places the active children of its object in a row, a column or a grid, each centred across the flow. The children
// keep their sizes. It arranges them every frame before they are drawn.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    struct Style {
        Flow flow = Flow::Column;
        float spacing = 0.0F;
        float padding = 0.0F;  // at both ends of the flow
        int columns = 1;       // of a grid, which flows downward
        float justify = 0.0F;  // where spare room goes: 0 packs at the start, 0.5 centres, 1 packs at the end
        bool fits = false;     // the object takes the length of its content
    };

    explicit Layout(Style style) : _style(style) {}

    // For code that needs positions now: arranges every active layout in a tree.
    static void Rebuild(SceneObject& root);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Arrange();

    Style _style;
};

}  // namespace scrapline
