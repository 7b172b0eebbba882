#pragma once

namespace scrapline {

struct GameScene;

// The switches, the two resets and the links.
void BuildSettingsDialog(GameScene& scene);

}  // namespace scrapline
