/*
 * Writes the saved soft, hard and gem balances into the top bar and decides whether the settings
 * badge is lit. While enabled it listens for events, and nearly all of them lead to UpdateData,
 * which redraws everything from the save and keeps no amounts of its own. The soft wallet event
 * differs: it fires an animation and leaves the text alone.
 */
#include "ui/hud/UITopHud.h"

#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/AnimationHash.h"
#include "data/Shortcuts.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "services/store/UIPopupShop.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {

namespace {

void ShowBalance(Label& label, double amount) {
    const FormattedNumber formatted = NumberHelper::FormatNumber(amount);
    label.SetText(formatted.number + " <size=40>" + formatted.largeName);
}

bool SettingsHaveNews(const SaveData& save) {
    const PersistentData& seen = save.persistentData;
    // Each notice has its own seen flag, so having seen one does not silence the other.
    return (UIPopupSettings::IsCommunityNoticeDue(save) && !seen.showedSettingsNotifications) ||
           (UIPopupSettings::IsPrestigeNoticeDue(save) && !seen.showedSettingsPrestigeNotifications);
}

}  // namespace

void UITopHud::OnEnable() {
    using enum EventManagerEnum;
    for (const auto event : {WALLET_UPDATE, DATA_LOADED, LANGUAGE_CHANGED, SETTINGS_CHANGED, PRESTIGE_POINTS_GAINED,
                             CONTINUE_PLAYING, TUTORIAL_FINISHED}) {
        _events.Listen(event, &UITopHud::UpdateData);
    }
    _events.Listen(WALLET_UPDATE_SOFT, &UITopHud::SoftAnimation);
    _events.Listen(NEW_ENEMY, &UITopHud::OnNewEnemy);
    // Events missed while disabled are made up for here. Before the save is loaded this is
    // skipped, and DATA_LOADED brings the first fill.
    if (IsDataLoaded()) {
        UpdateData();
    }
}

void UITopHud::OnDisable() {
    _events.Clear();
}

void UITopHud::UpdateData() {
    const SaveData& save = Saved();
    ShowBalance(*textSoft, save.softAmount);
    ShowBalance(*textHard, save.hardAmount);
    ShowBalance(*textGems, save.gemsAmount);
    notificationSettings->SetActive(SettingsHaveNews(save));
}

void UITopHud::SoftAnimation() {
    animatorSoft->SetTrigger(AnimationHash::Active);
}

void UITopHud::OnNewEnemy(bool /*forceShow*/) {
    UpdateData();
}

void UITopHud::OpenInApps() {
    if (Saved().shopEnabled) {
        PopupManager::Instance->shopPopup->Show();
    }
}

void UITopHud::OpenSettings() {
    PopupManager::Instance->settingsPopup->Show();
}

}  // namespace scrapline
