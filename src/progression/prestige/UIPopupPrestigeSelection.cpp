/*
 * Presents the upgrade nodes and sells the one that was clicked. A node passes itself to
 * ShowPopup, which keeps it in `upgradeToBuy` and fills the info box; BuyUpgrade then charges for
 * it, updates the save and fires PRESTIGE_UPGRADED, on which the nodes redraw themselves. The
 * title follows the event of the prestige wallet. The top HUD is hidden for as long as this popup
 * is enabled.
 */
#include "progression/prestige/UIPopupPrestigeSelection.h"

#include <algorithm>
#include <limits>

#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/UIButtonPrestige.h"
#include "ui/hud/UITopHud.h"

namespace scrapline {

namespace {

// Armour means nothing in a game that shows no health.
bool IsLeftOut(const UIButtonPrestige& node) {
    return node.prestigeId == PrestigeUpgradeId::Armor && !Settings().showPlayerHealth;
}

}  // namespace

void UIPopupPrestigeSelection::OnEnable() {
    _events.Listen(EventManagerEnum::WALLET_UPDATE_PRESTIGE, &UIPopupPrestigeSelection::UpdateData);
    UpdateData();
    GameManager::Instance->uiTopHud->SetActive(false);
}

void UIPopupPrestigeSelection::OnDisable() {
    _events.Clear();
    GameManager::Instance->uiTopHud->SetActive(true);
}

void UIPopupPrestigeSelection::UpdateData() {
    for (const auto& node : prestigeButtons) {
        if (IsLeftOut(*node)) {
            node->SetActive(false);
        }
    }
    titleText->SetText(Translate("prestige_popup.upgrade_available_prestige", Saved().prestigeAmount));
}

bool UIPopupPrestigeSelection::HasUpgradeOnOffer() const {
    // CanBuy knows nothing of the armour rule, so a node that UpdateData would hide has to be
    // ruled out here as well.
    return std::ranges::any_of(prestigeButtons, [](const auto& node) { return node->CanBuy() && !IsLeftOut(*node); });
}

void UIPopupPrestigeSelection::ShowPopup(UIButtonPrestige& node) {
    upgradeToBuy = node;
    const PrestigeManager& prestige = *PrestigeManager::Instance;
    const std::string key = "prestige_item." + node.prestigeId;
    upgradeName->SetText(Translate(key + ".name"));
    popupIcon->sprite = prestige.GetPrestigeIcon(node.prestigeId);

    const bool completed = node.IsCompleted();
    // No list of bonuses reaches that level, so BonusAtLevel falls back to the last one. Otherwise
    // the text shows the bonus of the level on sale.
    const int bonusLevel = completed ? std::numeric_limits<int>::max() : node.NextLevel();
    upgradeDescription->SetText(Translate(key + ".description", prestige.BonusAtLevel(node.prestigeId, bonusLevel)));

    const double price = node.GetCost();
    upgradeCost->SetText(price > 0.0 ? Format("{0} <sprite name=prestige>", price) : Translate("prestige_item.free"));
    upgradeCostButton->SetInteractable(node.CanAfford());
    upgradeCostButton->SetActive(!completed);

    popup->Show();
    // A completed node has a record in the save, as IsCompleted requires one, so the pointer is
    // not null here.
    UIButtonPrestige::ShowStars(popupStars, completed ? node.SaveData()->level : node.NextLevel());
}

void UIPopupPrestigeSelection::BuyUpgrade() {
    // Tested again at the press, because the button's state dates from when the box was opened.
    if (!upgradeToBuy || upgradeToBuy->prestigeId.empty() || !upgradeToBuy->CanBuy()) {
        return;
    }
    // The price has to be taken before the level changes; afterwards GetCost would quote the level
    // after this one.
    WalletManager::Instance->SpendPrestige(upgradeToBuy->GetCost());
    if (PrestigeUpgradeSaveData* owned = upgradeToBuy->SaveData()) {
        ++owned->level;
    } else {
        Saved().prestigeUpgradesSaveData.push_back({.prestigeId = upgradeToBuy->prestigeId});
    }
    // Fired once the save holds the new level, since the nodes read it again while handling the
    // event.
    EventBroker::ExecuteEvent(EventManagerEnum::PRESTIGE_UPGRADED);
    upgradeToBuy = nullptr;
    HideInfoPopup();
}

void UIPopupPrestigeSelection::HideInfoPopup() {
    popup->Close();
}

void UIPopupPrestigeSelection::OnContinueClick() {
    Close();
}

}  // namespace scrapline
