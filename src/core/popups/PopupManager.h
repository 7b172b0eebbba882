/*
 * Offers each dialog of the scene as a typed member and tells whether one is open. Dialogs report
 * themselves through OnPopupShow and OnPopupHide, which move the counter behind PopupIsOpen, while
 * IsAnyPopupOpen goes through the list and does not use the counter.
 */
#pragma once

#include <vector>

#include "core/popups/UIPopup.h"

namespace scrapline {

// Declared only, so that including the manager does not pull in the dialogs; code that uses one
// includes its header as well.
class UIPopupConfirmationDialog;
class UIPopupCustomize;
class UIPopupCustomizeInfo;
class UIPopupEnjoyingGame;
class UIPopupFeedback;
class UIPopupForge;
class UIPopupGameOver;
class UIPopupGameOverIntro;
class UIPopupMap;
class UIPopupMultipliers;
class UIPopupPrestigeClaim;
class UIPopupPrestigeSelection;
class UIPopupPurchaseCompanion;
class UIPopupQuestReward;
class UIPopupRate;
class UIPopupReward;
class UIPopupSettings;
class UIPopupShop;
class UIPopupSkipit;
class UIPopupSoftReset;
class UIPopupTasks;
class UIPopupUpgrade;
class UIPopupWelcomeBack;

// The scene's dialogs by name. While any of them is open, nobody attacks.
class PopupManager : public Component {
public:
    // UIPopup dereferences it in Show and Hide without a check, so the manager must be awake
    // before a dialog opens.
    static inline Handle<PopupManager> Instance;

    [[nodiscard]] bool IsAnyPopupOpen() const;
    // A dialog counts from Show until Hide, so one whose closing clip is still playing is open
    // here.
    [[nodiscard]] bool PopupIsOpen() const { return _popupsOpened > 0; }
    // UIPopup::Show and UIPopup::Hide call this pair; other code that calls one of them has to
    // keep the two balanced.
    void OnPopupShow();
    void OnPopupHide();

    Required<UIPopupMap> mapPopup{this, "mapPopup"};
    Required<UIPopupSettings> settingsPopup{this, "settingsPopup"};
    Required<UIPopupUpgrade> upgradePopup{this, "upgradePopup"};
    Required<UIPopupShop> shopPopup{this, "shopPopup"};
    Required<UIPopupForge> forgePopup{this, "forgePopup"};
    Required<UIPopupGameOverIntro> gameOverIntroPopup{this, "gameOverIntroPopup"};
    Required<UIPopupCustomize> customizePopup{this, "customizePopup"};
    Required<UIPopupTasks> tasksPopup{this, "tasksPopup"};
    Required<UIPopupCustomizeInfo> customizeInfoPopup{this, "customizeInfoPopup"};
    Required<UIPopupSkipit> skipitPopup{this, "skipitPopup"};
    Required<UIPopupWelcomeBack> welcomeBackPopup{this, "welcomeBackPopup"};
    Required<UIPopupReward> rewardPopup{this, "rewardPopup"};
    Required<UIPopupQuestReward> questRewardPopup{this, "questRewardPopup"};
    Required<UIPopupRate> ratePopup{this, "ratePopup"};
    Required<UIPopupFeedback> feedbackPopup{this, "feedbackPopup"};
    Required<UIPopupEnjoyingGame> enjoyingGamePopup{this, "enjoyingGamePopup"};
    Required<UIPopupConfirmationDialog> confirmationDialogPopup{this, "confirmationDialogPopup"};
    Required<UIPopupSoftReset> softResetPopup{this, "softResetPopup"};
    Required<UIPopupGameOver> gameOverPopup{this, "gameOverPopup"};
    Required<UIPopupPrestigeClaim> prestigeClaimPopup{this, "prestigeClaimPopup"};
    Required<UIPopupPrestigeSelection> prestigeSelectionPopup{this, "prestigeSelectionPopup"};
    Required<UIPopupPurchaseCompanion> purchaseCompanionPopup{this, "purchaseCompanionPopup"};
    // Nobody opens it by name, but it covers the fight as the others do.
    Required<UIPopupMultipliers> multipliersPopup{this, "multipliersPopup"};

private:
    void Awake() override;

    // Filled in Awake with the dialogs above as their common base, which lets one search ask them
    // all.
    std::vector<Handle<UIPopup>> popupsList;
    // Kept at zero or above by OnPopupHide.
    int _popupsOpened = 0;
};

}  // namespace scrapline
