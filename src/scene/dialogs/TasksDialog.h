#pragma once

namespace scrapline {

struct GameScene;

// The list of quests, each with a ring that fills.
void BuildTasksDialog(GameScene& scene);

}  // namespace scrapline
