#pragma once

namespace scrapline {

struct GameScene;

// The prestige points and the leaderboard button, in the left column.
void BuildPrestigeDisplay(GameScene& scene);

}  // namespace scrapline
