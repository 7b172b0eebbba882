#pragma once

namespace scrapline {

struct GameScene;

// The tree of permanent upgrades with its information box, and the upgrades' icons.
void BuildPrestigeTreeDialog(GameScene& scene);

}  // namespace scrapline
