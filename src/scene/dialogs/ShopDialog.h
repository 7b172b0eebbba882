#pragma once

namespace scrapline {

struct GameScene;

// The shop, and the pictures of its packs.
void BuildShopDialog(GameScene& scene);

}  // namespace scrapline
