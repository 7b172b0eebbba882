#pragma once

namespace scrapline {

struct GameScene;

// The soldier's health and damage, and the medic's offer.
void BuildHealthPanel(GameScene& scene);

}  // namespace scrapline
