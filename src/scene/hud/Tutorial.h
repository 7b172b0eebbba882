#pragma once

namespace scrapline {

struct GameScene;
struct HudParts;

// The pointer and the talk bubble, and the controls that each step keeps the player from.
void BuildTutorial(GameScene& scene, HudParts& hud);

}  // namespace scrapline
