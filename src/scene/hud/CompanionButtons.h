#pragma once

namespace scrapline {

struct GameScene;
struct HudParts;

// The side button that offers the drone.
void BuildCompanionButtons(GameScene& scene, HudParts& hud);

}  // namespace scrapline
