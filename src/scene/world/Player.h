#pragma once

namespace scrapline {

struct GameScene;

// The soldier, his double and his drone, and the camera that watches them.
void BuildPlayer(GameScene& scene);

}  // namespace scrapline
