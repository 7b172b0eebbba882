#pragma once

namespace scrapline {

struct GameScene;

// The dialog in which earned prestige points are claimed.
void BuildPrestigeClaimDialog(GameScene& scene);

}  // namespace scrapline
