#pragma once

namespace scrapline {

struct GameScene;

// The fitting room, the close look at one item, and the items' icons.
void BuildWardrobeDialog(GameScene& scene);

}  // namespace scrapline
