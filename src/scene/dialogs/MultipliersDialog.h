#pragma once

namespace scrapline {

struct GameScene;
struct HudParts;

// The multipliers dialog and the side button that opens it.
void BuildMultipliersDialog(GameScene& scene, HudParts& hud);

}  // namespace scrapline
