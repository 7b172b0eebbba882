#pragma once

namespace scrapline {

struct GameScene;

// The chainsaw that turns up on the ground between the soldier and his enemies.
void BuildChainsawPickup(GameScene& scene);

}  // namespace scrapline
