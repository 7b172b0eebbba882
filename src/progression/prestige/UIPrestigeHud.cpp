/*
 * Keeps the prestige labels, the notification mark and the leaderboard's button in step with the
 * save. While enabled it listens to events that all end in UpdateData, a full redraw that carries
 * nothing over from the one before. The Open methods lead to the settings popup, the claim popup
 * and the platform's leaderboard.
 */
#include "progression/prestige/UIPrestigeHud.h"

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/services/GamesService.h"
#include "platform/widgets/Label.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {

void UIPrestigeHud::OnEnable() {
    using enum EventManagerEnum;
    for (const auto event :
         {DATA_LOADED, WALLET_UPDATE, LANGUAGE_CHANGED, SETTINGS_CHANGED, CONTINUE_PLAYING, TUTORIAL_FINISHED}) {
        _events.Listen(event, &UIPrestigeHud::UpdateData);
    }
    _events.Listen(PRESTIGE_POINTS_GAINED, &UIPrestigeHud::OnPrestigePointsGained);
    _events.Listen(NEW_ENEMY, &UIPrestigeHud::OnNewEnemy);
    // Events fired while this was disabled went unheard, so it catches up at once.
    UpdateData();
}

void UIPrestigeHud::OnDisable() {
    _events.Clear();
}

void UIPrestigeHud::UpdateData() {
    // Enabling may come before the save is loaded; DATA_LOADED then brings the first real redraw.
    if (!IsDataLoaded()) {
        return;
    }
    const SaveData& save = Saved();
    notificationPrestige->SetActive(!save.persistentData.showedPrestigeNotification);

    const std::string owned = FormatValue(save.prestigeAmount);
    const std::string pending = Format("<size=60%>+</size>{0}", save.prestigeAmountToClaim);
    prestigePointsText->SetText(owned);
    textPrestige->SetText(owned);
    prestigePointsToClaimText->SetText(pending);
    textPrestigeToClaim->SetText(pending);

    // The map has this redraw while it keeps both the display and the leaderboard's button out of sight.
    const bool enabled = GameManager::Instance->PrestigeEnabled();
    prestigeContainerObject->SetActive(enabled);
    // Set both ways on each redraw, so a change made to this button elsewhere lasts only until the
    // next one.
    GameManager::Instance->buttonLeaderboard->SetActive(enabled && DataManager::Instance->SocialActivated() &&
                                                        IsActive());
}

void UIPrestigeHud::OnPrestigePointsGained() {
    prestigeAnimator->SetTrigger(AnimationHash::Active);
    UpdateData();
}

// The flag makes no difference, as the redraw takes what it shows from the current state.
void UIPrestigeHud::OnNewEnemy(bool /*forceShow*/) {
    UpdateData();
}

void UIPrestigeHud::OpenSettings() {
    PopupManager::Instance->settingsPopup->Show();
}

void UIPrestigeHud::OpenPrestige() {
    PopupManager::Instance->prestigeClaimPopup->Show();
}

void UIPrestigeHud::OpenLeaderboard() {
    Platform().games.ShowLeaderboard();
}

}  // namespace scrapline
