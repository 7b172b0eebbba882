#pragma once

#include <cstdint>
#include <vector>

#include "stress/Trial.h"

namespace scrapline {

class Stage;

// A game that saves constantly is killed so many times, at random moments. Every next start must find the last save
// that was finished, or the one that was being written, whole. And on a full disk or in a folder that cannot be
// written, the game must go on, leave the last save as it is, and save again once it can.
[[nodiscard]] std::vector<Trial> DiskTrials(const Stage& stage, std::uint64_t seed, int kills);

}  // namespace scrapline
