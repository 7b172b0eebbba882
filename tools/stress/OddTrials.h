#pragma once

#include <cstdint>
#include <vector>

#include "stress/Trial.h"

namespace scrapline {

class Stage;

// Tours of the game with saves and configurations that are well-formed but make no sense: one for each oddity of each
// field, and then so many mixtures of several. The game may become silly, but it must not crash, hang or throw.
[[nodiscard]] std::vector<Trial> OddTrials(const Stage& stage, std::uint64_t seed, int mixtures);

}  // namespace scrapline
