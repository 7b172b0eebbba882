#pragma once

#include "platform/engine/Template.h"
#include "scene/GameScene.h"

namespace scrapline {

// The two shows that introduce an enemy: a newly opened level's, and the last enemy's in the scripted opening.
void BuildCutscenes(GameScene& scene);

// An enemy at the size at which the shows present it.
[[nodiscard]] Template<SceneObject> CutsceneFigure(int id);

}  // namespace scrapline
