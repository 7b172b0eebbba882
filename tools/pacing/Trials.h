#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "pacing/Diary.h"
#include "pacing/Plan.h"

namespace scrapline {

using Diaries = std::map<std::uint64_t, Diary>;

// Has the bot play one game for each seed, `jobs` of them at a time. The game's managers are singletons, so every game
// gets a process of its own.
[[nodiscard]] Diaries PlayTrials(const Plan& plan, const std::set<std::uint64_t>& seeds, std::size_t jobs);

}  // namespace scrapline
