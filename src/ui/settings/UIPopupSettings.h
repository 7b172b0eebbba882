#pragma once

#include <vector>

#include "core/popups/UIPopup.h"

namespace scrapline {

class Button;
class Dropdown;
class Label;
struct SaveData;
class Toggle;

// A switch with what shows while it is on and while it is off. Either may be missing.
struct UIToggle {
    Handle<Toggle> toggle;
    Handle<SceneObject> onObject;
    Handle<SceneObject> offObject;
};

// The player's switches, the two resets with a preview of what the prestige reset brings, and the links to the game's
// pages.
class UIPopupSettings : public UIPopup {
public:
    void Show() override;
    void UpdateValues();
    // The community notice sits on the links, so it is due only in a build that has one, from the quests' level on.
    [[nodiscard]] static bool IsCommunityNoticeDue(const SaveData& save);
    // A tour banks the Trading bonus for good, so one is open only once Trading has been raised to the configured
    // level, as the player counts its levels.
    [[nodiscard]] static bool IsSoftResetOpen();
    // The prestige notice sits on the reset's button, so it waits until that button can be pressed.
    [[nodiscard]] static bool IsPrestigeNoticeDue(const SaveData& save);
    void PopulateLanguageListOptions();
    // Every text on screen follows at once, and the choice is saved at once.
    void OnLanguageChanged(std::size_t picked);

    void ToggleMusic();
    void ToggleSound();
    void TogglePerformance();
    void ToggleSpeechBubble();
    void ToggleValueChanged(const Handle<Toggle>& t);

    void OnSoftResetClick();
    void OnHardResetClick();
    void ExecuteSoftReset();
    void ExecuteHardReset();

    void OpenPhotoProfile();
    void OpenSocialPage();
    void OpenChatInvite();

    void DebugDoubleCoins();
    void DebugDoubleHards();
    void DebugFreeUpgrade();
    void DebugGetCustomizeItem();

    Handle<Label> titleText;
    Handle<Label> textVersion;
    Required<Toggle> toggleMusic{this, "toggleMusic"};
    Required<Toggle> toggleSound{this, "toggleSound"};
    Required<Toggle> togglePerformance{this, "togglePerformance"};
    Required<Toggle> toggleSpeechBubble{this, "toggleSpeechBubble"};
    Required<Dropdown> languageList{this, "languageList"};
    Handle<Button> softResetButton;
    Handle<Animator> softResetButtonAnimator;
    Required<Label> softResetLockedText{this, "softResetLockedText"};  // what opens the reset, while it is shut
    Required<Label> softResetCurrentBonusValueText{this, "softResetCurrentBonusValueText"};
    Required<Label> softResetNewBonusValueText{this, "softResetNewBonusValueText"};
    Required<Label> softResetTradeCurrentBonusText{this, "softResetTradeCurrentBonusText"};
    Required<Label> softResetTradeNewBonusText{this, "softResetTradeNewBonusText"};
    Required<Label> softResetDescriptionText{this, "softResetDescriptionText"};
    Required<SceneObject> communityNotificationObject{this, "communityNotificationObject"};
    Required<SceneObject> prestigeNotificationObject{this, "prestigeNotificationObject"};
    std::vector<UIToggle> toggleList;
    Handle<SceneObject> debugCoinsObject;
    Handle<SceneObject> debugHardsObject;
    Handle<SceneObject> debugFreeUpgradeObject;
    Handle<SceneObject> debugClaimCustomizeItemObject;

private:
    void Start() override;

    void ShowSwitches();
    void ShowLanguage();
    void ShowResetPreview();
};

}  // namespace scrapline
