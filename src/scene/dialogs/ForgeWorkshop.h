#pragma once

#include "scene/kit/Basics.h"

namespace scrapline {

// The forge's picture: a room with a burning furnace and an anvil. Things go in it with `kit::FromCorner`.
SceneObject& AddWorkshop(SceneObject& parent, Vec2 fromTop);

// The work itself, as large as its parent and inactive at first: three blows on a glowing gun, then the quench.
SceneObject& AddForging(SceneObject& parent);

}  // namespace scrapline
