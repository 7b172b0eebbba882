/*
 * Declares the one function that builds the forge dialog for a GameScene.
 */
#pragma once

namespace scrapline {

struct GameScene;

void BuildForgeDialog(GameScene& scene);

}  // namespace scrapline
