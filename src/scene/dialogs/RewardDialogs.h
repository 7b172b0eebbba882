#pragma once

namespace scrapline {

struct GameScene;

// The dialogs that hand something over: a reward, the earnings of the time away, the gift of skipits.
void BuildRewardDialogs(GameScene& scene);

}  // namespace scrapline
