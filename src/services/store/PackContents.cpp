/*
 * Works out what a pack gives this player, adding the prestige bonus to each currency.
 */
#include "services/store/PackContents.h"

#include <string_view>

#include "data/GameData.h"
#include "data/PrestigeUpgradeId.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "platform/engine/Math.h"
#include "progression/prestige/PrestigeManager.h"

namespace scrapline {
namespace {

// A bonus of 25 turns 10 into 12.5, which rounds half to even and gives 12.
PackContents::Share WithBonus(double amount, std::string_view prestigeId) {
    const double bonus = PrestigeManager::Instance->GetPrestigeBonus(prestigeId);
    return {RoundToEven((bonus + 100.0) / 100.0 * amount), bonus};
}

}  // namespace

// `soft` is a multiple of `maxSoftAmount`: 0.5 of 2000 is 1000 coins before the bonus.
PackContents::PackContents(const InAppData& pack)
    : skipits(WithBonus(pack.skippable, PrestigeUpgradeId::ExtraSkipits)),
      gems(WithBonus(pack.hard, PrestigeUpgradeId::ExtraGems)),
      coins(WithBonus(Saved().maxSoftAmount * static_cast<double>(pack.soft), PrestigeUpgradeId::ExtraCoins)) {}

}  // namespace scrapline
