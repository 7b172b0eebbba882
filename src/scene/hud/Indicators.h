#pragma once

namespace scrapline {

struct GameScene;

// The hint line, the kill streak and the gauges of the two multipliers.
void BuildIndicators(GameScene& scene);

}  // namespace scrapline
