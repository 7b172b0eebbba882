#pragma once

namespace scrapline {

struct GameScene;
struct HudParts;

// The three balances and the settings button.
void BuildTopBar(GameScene& scene, HudParts& parts);

}  // namespace scrapline
