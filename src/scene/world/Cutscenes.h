#pragma once

#include "scene/GameScene.h"

namespace scrapline {

// The two shows that introduce an enemy: a newly opened level's, and the last enemy's in the scripted opening.
void BuildCutscenes(GameScene& scene);

}  // namespace scrapline
