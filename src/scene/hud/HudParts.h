#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Handle.h"

namespace scrapline {

class Button;
class SceneObject;

inline constexpr Vec2 SideButtonSize{96.0F, 92.0F};

// Controls of the fight screen that later builders need and no manager holds.
struct HudParts {
    Handle<Button> settings;
    Handle<Button> upgrades;
    Handle<Button> forge;
    Handle<Button> map;

    // Lays its active children out from the top down, under the shop's button. Each should have `SideButtonSize`.
    Handle<SceneObject> rightColumn;
};

}  // namespace scrapline
