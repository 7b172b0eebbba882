#pragma once

namespace scrapline {

struct GameScene;
struct HudParts;

// The bottom bar, the buttons down both edges and the rage button.
void BuildSideButtons(GameScene& scene, HudParts& parts);

}  // namespace scrapline
