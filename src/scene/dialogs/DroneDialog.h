/*
 * Declares the function that builds the drone's dialog.
 */
#pragma once

namespace scrapline {

struct GameScene;

void BuildDroneDialog(GameScene& scene);

}  // namespace scrapline
