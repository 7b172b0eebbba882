/*
 * Declares the call that adds the upgrade sheet to a scene.
 */
#pragma once

namespace scrapline {

struct GameScene;

void BuildUpgradeDialog(GameScene& scene);

}  // namespace scrapline
