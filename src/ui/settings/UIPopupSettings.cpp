/*
 * Copies the save into the widgets of the settings dialog and writes the player's changes back.
 * UpdateValues refreshes switches, language, reset preview and badges together, on every showing
 * and after either reset. Music, sound and speech changes raise SETTINGS_CHANGED, while the frame
 * rate is applied directly. Both resets pass through the confirmation dialog, which calls back
 * into the Execute methods. Start attaches the listeners and fills the language list.
 */
#include "ui/settings/UIPopupSettings.h"

#include <algorithm>

#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/Misc.h"
#include "data/Config.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/services/Device.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "ui/settings/ResetPreview.h"
#include "ui/settings/UIPopupConfirmationDialog.h"

namespace scrapline {

namespace {

// Copies the switch's position instead of flipping the stored value, so a repeated call leaves the
// save as it is. The member pointer picks the field.
void ChangeSetting(bool SaveData::*setting, const Toggle& toggle) {
    Saved().*setting = toggle.IsOn();
    EventBroker::ExecuteEvent(EventManagerEnum::SETTINGS_CHANGED);
}

// The event lets the settings buttons drop their own badges.
void ShowNoticeOnce(SceneObject& badge, bool available, bool PersistentData::*seen) {
    // The flag is set on the first showing, so the next UpdateValues turns the badge off again.
    const bool show = available && !(Saved().persistentData.*seen);
    badge.SetActive(show);
    if (show) {
        Saved().persistentData.*seen = true;
        EventBroker::ExecuteEvent(EventManagerEnum::SETTINGS_CHANGED);
    }
}

std::string AsPrestigePoints(double points) {
    return Translate("prestiege.number_format", NumberHelper::ReturnFormattedNumber(points));
}

}  // namespace

void UIPopupSettings::Show() {
    UIPopup::Show();
    // The save may have changed while the dialog was closed, so nothing from the last showing is
    // kept.
    UpdateValues();
}

void UIPopupSettings::UpdateValues() {
    ShowSwitches();
    ShowLanguage();
    ShowResetPreview();
    ShowNoticeOnce(*communityNotificationObject, IsCommunityNoticeDue(Saved()),
                   &PersistentData::showedSettingsNotifications);
    ShowNoticeOnce(*prestigeNotificationObject, IsPrestigeNoticeDue(Saved()),
                   &PersistentData::showedSettingsPrestigeNotifications);
}

bool UIPopupSettings::IsCommunityNoticeDue(const SaveData& save) {
    return Config::HasAnyLink() && save.level > Settings().questsFeatureUnlock;
}

bool UIPopupSettings::IsSoftResetOpen() {
    const UpgradeSaveData* trading = UpgradeHelper::GetUpgradeForType(UpgradeType::Trading);
    // The saved level is one below the level that the setting counts: a setting of 10 opens the
    // reset at a saved 9. The 64-bit one widens the sum, so a 32-bit level at its maximum does not
    // overflow. A missing Trading upgrade counts as shut.
    return trading != nullptr && trading->level + std::int64_t{1} >= Settings().softResetEnabledAfterTradeLevel;
}

bool UIPopupSettings::IsPrestigeNoticeDue(const SaveData& save) {
    return save.prestigeEnabled && IsSoftResetOpen();
}

void UIPopupSettings::PopulateLanguageListOptions() {
    std::vector<std::string> names;
    for (const Language& language : Settings().languages) {
        names.push_back(language.name);
    }
    // The count is read before the names are moved into the list. A single language leaves nothing
    // to pick.
    languageList->SetInteractable(names.size() > 1);
    languageList->SetOptions(std::move(names));
    ShowLanguage();
}

void UIPopupSettings::OnLanguageChanged(std::size_t picked) {
    const std::vector<Language>& languages = Settings().languages;
    // The bound also covers the index past the end that ShowLanguage selects for an unlisted
    // language. Picking the current language stops here, before another save and another event.
    if (picked >= languages.size() || languages[picked].key == Saved().currentLanguage) {
        return;
    }
    Saved().currentLanguage = languages[picked].key;
    // The check comes first, so that any correction it makes is in the saved file and is what the
    // listeners and ShowLanguage find.
    DataManager::Instance->CheckIfLanguageExists();
    DataManager::Instance->Save();
    EventBroker::ExecuteEvent(EventManagerEnum::LANGUAGE_CHANGED);
    ShowLanguage();
    // These texts are composed from translations and numbers, so they have to be built again in
    // the new language.
    ShowResetPreview();
}

void UIPopupSettings::ToggleMusic() {
    ChangeSetting(&SaveData::allowMusic, *toggleMusic);
}

void UIPopupSettings::ToggleSound() {
    ChangeSetting(&SaveData::allowSound, *toggleSound);
}

void UIPopupSettings::TogglePerformance() {
    // Unlike the other switches, this one stores a frame rate and not a bool.
    Saved().performance = togglePerformance->IsOn() ? DataManager::HighFrameRate : Engine::DefaultFrameRate;
    DataManager::Instance->SetFrameRate();
}

void UIPopupSettings::ToggleSpeechBubble() {
    ChangeSetting(&SaveData::allowDwarfSpeech, *toggleSpeechBubble);
}

void UIPopupSettings::ToggleValueChanged(const Handle<Toggle>& t) {
    // The toggle's handle is the key to its entry; a toggle that the list lacks is ignored.
    const UIToggle* entry = FindFirst(toggleList, &UIToggle::toggle, t);
    if (entry == nullptr) {
        return;
    }
    if (entry->onObject) {
        entry->onObject->SetActive(t->IsOn());
    }
    if (entry->offObject) {
        entry->offObject->SetActive(!t->IsOn());
    }
}

void UIPopupSettings::OnSoftResetClick() {
    // The button is optional, so disabling it in ShowResetPreview cannot be the only thing that
    // holds back a reset that is still shut.
    if (!IsSoftResetOpen()) {
        return;
    }
    // The second action is empty: declining does nothing but close the question.
    PopupManager::Instance->confirmationDialogPopup->Setup(
        Translate("prestige.confirmation_title"), Translate("prestige.confirmation_description"),
        Call(*this, &UIPopupSettings::ExecuteSoftReset), {}, Translate("prestige.confirmation_button_yes"),
        Translate("prestige.confirmation_button_no"));
}

void UIPopupSettings::OnHardResetClick() {
    PopupManager::Instance->confirmationDialogPopup->Setup(
        Translate("hard_reset_confirmation.title"), Translate("hard_reset_confirmation.description"),
        Call(*this, &UIPopupSettings::ExecuteHardReset), {}, Translate("hard_reset_confirmation.button_yes"),
        Translate("hard_reset_confirmation.button_no"));
}

void UIPopupSettings::ExecuteSoftReset() {
    // The flag tells the resets apart: true is the prestige reset, false the hard one. This dialog
    // is not closed here, so its values are read again.
    GameManager::Instance->DoReset(true);
    UpdateValues();
}

void UIPopupSettings::ExecuteHardReset() {
    GameManager::Instance->DoReset(false);
    UpdateValues();
}

void UIPopupSettings::OpenPhotoProfile() {
    Platform().device.OpenUrl(Config::photo_profile_url);
}

void UIPopupSettings::OpenSocialPage() {
    Platform().device.OpenUrl(Config::social_page_url);
}

void UIPopupSettings::OpenChatInvite() {
    Platform().device.OpenUrl(Config::chat_invite_url);
}

void UIPopupSettings::DebugDoubleCoins() {
    WalletManager::Instance->AddSoft(Saved().softAmount * 2.0);
}

void UIPopupSettings::DebugDoubleHards() {
    // Multiplying zero would add nothing, so an empty balance starts at 1.
    if (Saved().hardAmount != 0.0) {
        WalletManager::Instance->AddHard(Saved().hardAmount * 2.0);
    } else {
        Saved().hardAmount = 1.0;
    }
}

void UIPopupSettings::DebugFreeUpgrade() {
    Increment(Saved().freeUpgrades);
}

void UIPopupSettings::DebugGetCustomizeItem() {
    CustomizeManager::Instance->ClaimNewItem();
}

void UIPopupSettings::Start() {
    for (const UIToggle& entry : toggleList) {
        // The listener holds its own copy of the handle and so does not depend on the loop's
        // reference into the list.
        entry.toggle->AddListener(*this, [this, toggle = entry.toggle](bool /*on*/) { ToggleValueChanged(toggle); });
    }
    languageList->AddListener(*this, [this](std::size_t picked) { OnLanguageChanged(picked); });
    PopulateLanguageListOptions();
}

void UIPopupSettings::ShowSwitches() {
    toggleMusic->SetOn(Saved().allowMusic);
    toggleSound->SetOn(Saved().allowSound);
    // As the frame rate itself does: a value other than the two that the switch writes leaves the rate low.
    togglePerformance->SetOn(Saved().performance == DataManager::HighFrameRate);
    toggleSpeechBubble->SetOn(Saved().allowDwarfSpeech);
    // The on and off objects are set directly, so they are right even if SetOn reports no change
    // for a switch already in place.
    for (const UIToggle& entry : toggleList) {
        ToggleValueChanged(entry.toggle);
    }
}

// A language that the list lacks shows no name.
void UIPopupSettings::ShowLanguage() {
    const std::vector<Language>& languages = Settings().languages;
    // When no key matches, the search returns the end, and the index equals the size: 7 for a list
    // of seven.
    const auto shown = std::ranges::find(languages, Saved().currentLanguage, &Language::key);
    languageList->Select(static_cast<std::size_t>(shown - languages.begin()));
}

void UIPopupSettings::ShowResetPreview() {
    const bool open = IsSoftResetOpen();
    if (softResetButton) {
        softResetButton->SetInteractable(open);
    }
    softResetLockedText->SetActive(!open);
    softResetLockedText->SetText(Translate("settings.soft_reset_locked", Settings().softResetEnabledAfterTradeLevel));

    const SaveData& save = Saved();
    softResetCurrentBonusValueText->SetText(AsPrestigePoints(save.prestigeAmount));
    // With 12 points held and 3 to claim, the two texts read 12 and 15.
    softResetNewBonusValueText->SetText(AsPrestigePoints(save.prestigeAmount + save.prestigeAmountToClaim));
    softResetDescriptionText->SetText(Translate("prestige.reset_description", save.prestigeAmountToClaim));
    ShowTradingBonusPreview(*softResetTradeCurrentBonusText, *softResetTradeNewBonusText);
}

}  // namespace scrapline
