#pragma once

namespace scrapline {

struct GameScene;

// The crate that a claimed quest leaves, which three taps break open.
void BuildRewardBoxDialog(GameScene& scene);

}  // namespace scrapline
