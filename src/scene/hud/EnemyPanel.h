#pragma once

#include "scene/GameScene.h"

namespace scrapline {

// The enemy's name, hit points, shield and reward, and the notice that its shield is too strong.
void BuildEnemyPanel(GameScene& scene);

}  // namespace scrapline
