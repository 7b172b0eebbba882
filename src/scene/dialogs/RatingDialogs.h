#pragma once

namespace scrapline {

struct GameScene;

// The question whether the player likes the game, and the rating and the feedback form that follow it.
void BuildRatingDialogs(GameScene& scene);

}  // namespace scrapline
