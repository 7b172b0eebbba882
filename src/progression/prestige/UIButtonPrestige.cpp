/*
 * Draws one upgrade's button and answers whether its next level can be bought. Ownership and price
 * are read afresh from PrestigeManager; `isUnlocked` is kept here, and this code sets it but does
 * not clear it. Enabling the button or a PRESTIGE_UPGRADED event leads to UpdateData, which also
 * opens the buttons that follow once this one is owned. A click hands the button to the selection
 * popup, which does the selling.
 */
#include "progression/prestige/UIButtonPrestige.h"

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/Misc.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "progression/WalletManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"

namespace scrapline {

namespace {

// Levels count from 0, so an upgrade is complete at its third level, even if more bonuses are
// configured.
constexpr int TopLevel = 2;
// One below the first level, so that ShowStars shows no star at all: 0 <= -1 fails for the first
// one.
constexpr int NotOwned = -1;

}  // namespace

void UIButtonPrestige::OnEnable() {
    _events.Listen(EventManagerEnum::PRESTIGE_UPGRADED, &UIButtonPrestige::UpdateData);
    Setup(prestigeId);
}

void UIButtonPrestige::OnDisable() {
    _events.Clear();
}

const PrestigeUpgradeData* UIButtonPrestige::PrestigeUpgradeItem() const {
    return PrestigeManager::Instance->GetPrestigeUpgradeData(prestigeId);
}

PrestigeUpgradeSaveData* UIButtonPrestige::SaveData() const {
    return PrestigeManager::Instance->GetPrestigeUpgradeSaveData(prestigeId);
}

void UIButtonPrestige::Setup(std::string id) {
    prestigeId = std::move(id);
    // An id that the configuration lacks leaves the button looking as it did.
    if (PrestigeUpgradeItem() != nullptr) {
        UpdateData();
    }
}

void UIButtonPrestige::UpdateData() {
    const PrestigeUpgradeSaveData* owned = SaveData();
    if (owned != nullptr) {
        for (const auto& next : unlocksButtons) {
            next->UnlockItem();
        }
    }
    // This one upgrade is open without any purchase. For the others the flag is left alone, not
    // cleared, because a button before this one may already have opened it through UnlockItem.
    if (owned != nullptr || prestigeId == PrestigeUpgradeId::AdditionalInitialDamage) {
        isUnlocked = true;
    }
    animator->SetBool(AnimationHash::Locked, !isUnlocked);
    if (IsCompleted()) {
        animator->SetBool(AnimationHash::Completed, true);
    }
    icon->sprite = PrestigeManager::Instance->GetPrestigeIcon(prestigeId);
    ShowStars(stars, owned != nullptr ? owned->level : NotOwned);
}

void UIButtonPrestige::UnlockItem() {
    animator->SetBool(AnimationHash::Locked, false);
    isUnlocked = true;
}

void UIButtonPrestige::OnClick() {
    if (isUnlocked && PrestigeUpgradeItem() != nullptr) {
        PopupManager::Instance->prestigeSelectionPopup->ShowPopup(*this);
    }
}

bool UIButtonPrestige::IsCompleted() const {
    const PrestigeUpgradeSaveData* owned = SaveData();
    const PrestigeUpgradeData* upgrade = PrestigeUpgradeItem();
    // With a single bonus there is nothing above level 0, so owning the upgrade completes it.
    const bool hasOneLevel = upgrade != nullptr && upgrade->bonusAmount.size() == 1;
    return owned != nullptr && (hasOneLevel || owned->level >= TopLevel);
}

int UIButtonPrestige::NextLevel() const {
    const PrestigeUpgradeSaveData* owned = SaveData();
    return owned != nullptr ? SaturatingAdd(owned->level, 1) : 0;
}

double UIButtonPrestige::GetCost() const {
    const PrestigeUpgradeData* upgrade = PrestigeUpgradeItem();
    // Prices are indexed by the level to be reached: an upgrade owned at level 0 costs the second
    // entry. A level without a price counts as 0.
    const double* price = upgrade != nullptr ? EntryAt(upgrade->cost, NextLevel()) : nullptr;
    return price != nullptr ? *price : 0.0;
}

bool UIButtonPrestige::CanAfford() const {
    return WalletManager::Instance->HasPrestige(GetCost());
}

bool UIButtonPrestige::CanBuy() const {
    return isUnlocked && PrestigeUpgradeItem() != nullptr && !IsCompleted() && CanAfford();
}

void UIButtonPrestige::ShowStars(const std::vector<Handle<SceneObject>>& levelStars, int level) {
    int starLevel = 0;
    for (const auto& star : levelStars) {
        // The comparison uses the index before it is raised: level 1 shows stars 0 and 1 and hides
        // the rest.
        star->SetActive(starLevel++ <= level);
    }
}

}  // namespace scrapline
