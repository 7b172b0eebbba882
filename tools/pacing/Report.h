#pragma once

#include "pacing/Plan.h"
#include "pacing/Trials.h"

namespace scrapline {

// Prints, as Markdown tables with a column for each seed, when each level opened and how the games compare with the
// pace that the game is meant to have. Says whether every game was free of faults and kept that pace.
[[nodiscard]] bool PrintReport(const Plan& plan, const Diaries& diaries);

}  // namespace scrapline
