/*
 * Shows the pending prestige points and, for one gem, adds them to those that can be spent. A
 * press banks the points, takes the gem, announces both wallets so that listening displays redraw,
 * reports the running total to the leaderboard and closes the popup.
 */
#include "progression/prestige/UIPopupPrestigeClaim.h"

#include <utility>

#include "core/events/EventBroker.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/prestige/UIPrestigeHud.h"
#include "services/analytics/AnalyticsManager.h"

namespace scrapline {

Cost UIPopupPrestigeClaim::GetCost() {
    return {.gems = 1.0};
}

bool UIPopupPrestigeClaim::CanAfford() {
    return WalletManager::Instance->CanAfford(GetCost());
}

void UIPopupPrestigeClaim::Show() {
    UIPopup::Show();
    // Has to be set before the HUD redraws, since UIPrestigeHud::UpdateData reads it to hide the
    // notification.
    Saved().persistentData.showedPrestigeNotification = true;
    GameManager::Instance->uiPrestigeHud->UpdateData();
    UpdateData();
}

void UIPopupPrestigeClaim::UpdateData() {
    const SaveData& save = Saved();
    instructionText->SetText(Translate("prestige_popup.instruction", Settings().killsToGetPrestigePoint));
    prestigeCurrentText->SetText(Format("{0} <sprite name=prestige>", save.prestigeAmount));
    prestigeToClaimText->SetText(Format("<size=70%>+</size>{0} <sprite name=prestige>", save.prestigeAmountToClaim));
    prestigeAmountText->SetText(Translate("prestige_popup.claim", save.prestigeAmountToClaim));
    priceText->SetText(Translate("prestige_popup.price", GetCost().gems));
    // A claim of nothing would take the gem and give nothing back.
    button->SetInteractable(CanAfford() && save.prestigeAmountToClaim > 0.0);
    teaserObject->SetActive(!TutorialManager::Instance->TutorialMode() && save.shopEnabled);
}

void UIPopupPrestigeClaim::BankPendingPoints() {
    SaveData& save = Saved();
    // Reading and emptying happen in one step, so a second call adds 0. With 5 pending, 10 owned
    // and a total of 40, the save ends at 0, 15 and 45.
    const double pending = std::exchange(save.prestigeAmountToClaim, 0.0);
    save.prestigeAmount += pending;
    save.prestigeTotal += pending;
}

void UIPopupPrestigeClaim::OnButtonClick() {
    BankPendingPoints();
    WalletManager::Instance->Spend(GetCost());
    // The points are banked by now, so a listener that reads the save draws the new amounts.
    EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE_PRESTIGE);
    AnalyticsManager::Instance->SendLeaderboard("prestige_points", ToInt64(Saved().prestigeTotal));
    Close();
}

}  // namespace scrapline
