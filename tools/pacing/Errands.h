#pragma once

#include "pacing/Hands.h"

// The bot's visits to the dialogs other than upgrades and forge. Each looks whether there is anything to do, says
// whether it went, and leaves its dialog open.
namespace scrapline::errands {

// The newest level, unless a quest is set on an earlier one or the gun is far too weak.
bool GoToBestLevel(Hands& hands);
bool ClaimQuest(Hands& hands);
bool WearBetterItem(Hands& hands);
// Waits for enough points to be worth the gem, unless a reset is near.
bool ClaimPrestigePoints(Hands& hands, bool beforeReset);
bool BuyPrestigeUpgrade(Hands& hands, bool beforeReset);
void Reset(Hands& hands);

// Without critical hits; infinite when the gun does not get through the shield.
[[nodiscard]] double HitsToKill(int level);

}  // namespace scrapline::errands
