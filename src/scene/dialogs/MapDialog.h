#pragma once

namespace scrapline {

struct GameScene;

// The scrolling road with a place for every level.
void BuildMapDialog(GameScene& scene);

}  // namespace scrapline
