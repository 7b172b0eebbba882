#pragma once

namespace scrapline {

struct GameScene;

// The confirmation that both resets go through, and the one-time offer of the prestige reset.
void BuildResetDialogs(GameScene& scene);

}  // namespace scrapline
