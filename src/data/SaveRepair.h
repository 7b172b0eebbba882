#pragma once

#include "data/GameData.h"
#include "data/SaveData.h"

namespace scrapline {

// Replaces what no rule could calculate with: not-a-number, infinity and levels below the first.
void RepairNumbers(SaveData& save);

// Completes the live save, be it new, old or damaged. Afterwards it has a user id, a weapon, a record for every stat
// and an entry for every clothing slot.
void RepairLiveSave();

// Brings the map and the level being played inside the configuration. The highest unlocked level stays as it is, so a
// start on a shorter fallback configuration costs no progress.
void FitSaveToContent(SaveData& save, const GameData& content);

}  // namespace scrapline
