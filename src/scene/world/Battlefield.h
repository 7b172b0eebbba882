#pragma once

#include "scene/GameScene.h"

namespace scrapline {

// The town and its sky, the places where enemies stand, and the recipes for enemies, hit numbers and coins.
void BuildBattlefield(GameScene& scene);

}  // namespace scrapline
