#pragma once

#include <cstdint>
#include <vector>

#include "stress/Trial.h"

namespace scrapline {

class Stage;

// Visits by a player who taps, holds, drags, types, leaves and comes back at random. Each visit has a seed of its own,
// counted up from the first, which decides all that happens in it. The game must log no error, keep its balances
// sound, and always offer a way back to the fight.
[[nodiscard]] std::vector<Trial> MonkeyTrials(const Stage& stage, std::uint64_t firstSeed, int visits, int actionsEach,
                                              bool trace);

}  // namespace scrapline
