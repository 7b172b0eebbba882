#pragma once

namespace scrapline {

struct GameScene;

// The two timed offers that slide in from the right edge, and the controller that sends them.
void BuildOffers(GameScene& scene);

}  // namespace scrapline
