#pragma once

namespace scrapline {

struct GameScene;

// The dialog of an ordinary defeat, and that of the opening fight.
void BuildDefeatDialogs(GameScene& scene);

}  // namespace scrapline
