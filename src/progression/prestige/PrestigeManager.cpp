/*
 * Looks up prestige upgrades by id in two places, the configuration for what an upgrade gives and
 * the save for the level owned, and joins them into a bonus. Nothing is cached, so a purchase
 * shows in the next answer.
 */
#include "progression/prestige/PrestigeManager.h"

#include <algorithm>

#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"

namespace scrapline {

void PrestigeManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

// The result points into the save's own list: raising the level through it changes the save, and
// appending a record may leave it dangling.
PrestigeUpgradeSaveData* PrestigeManager::GetPrestigeUpgradeSaveData(std::string_view prestigeId) const {
    return FindFirst(Saved().prestigeUpgradesSaveData, &PrestigeUpgradeSaveData::prestigeId, prestigeId);
}

const PrestigeUpgradeData* PrestigeManager::GetPrestigeUpgradeData(std::string_view prestigeId) const {
    return FindFirst(Content().prestigeUpgrades, &PrestigeUpgradeData::id, prestigeId);
}

bool PrestigeManager::OwnsChainsaw() const {
    return GetPrestigeUpgradeSaveData(PrestigeUpgradeId::EnemyInstantKill) != nullptr;
}

double PrestigeManager::GetPrestigeBonus(std::string_view prestigeId) const {
    const PrestigeUpgradeSaveData* owned = GetPrestigeUpgradeSaveData(prestigeId);
    return owned != nullptr ? BonusAtLevel(prestigeId, owned->level) : 0.0;
}

double PrestigeManager::BonusAtLevel(std::string_view prestigeId, int level) const {
    const PrestigeUpgradeData* upgrade = GetPrestigeUpgradeData(prestigeId);
    // The test for an empty list is also what makes `back()` valid further down.
    if (upgrade == nullptr || upgrade->bonusAmount.empty()) {
        return 0.0;
    }
    // Levels count from 0 and a negative one is read as 0: with bonuses 5, 10 and 20, level -1
    // gives 5, level 1 gives 10 and level 7 gives 20.
    const double* bonus = EntryAt(upgrade->bonusAmount, std::max(level, 0));
    return bonus != nullptr ? *bonus : upgrade->bonusAmount.back();
}

Sprite PrestigeManager::GetPrestigeIcon(std::string_view prestigeId) const {
    const PrestigeUpgradeIcon* entry = FindFirst(prestigeUpgradeIcons, &PrestigeUpgradeIcon::prestigeId, prestigeId);
    return entry != nullptr ? entry->icon : defaultIcon;
}

}  // namespace scrapline
