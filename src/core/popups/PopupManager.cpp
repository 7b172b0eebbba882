/*
 * Keeps two answers to whether a dialog is open: a counter that UIPopup moves in Show and Hide,
 * and a search through a list built in Awake. The counter is a plain comparison, while the search
 * asks the dialogs themselves. The full headers of the dialogs are needed here, since a handle to
 * one can become a Handle<UIPopup> only where the compiler sees its base class.
 */
#include "core/popups/PopupManager.h"

#include <algorithm>

#include "core/utility/ComponentExtensions.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/clothing/UIPopupCustomizeInfo.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"
#include "progression/quests/UIPopupQuestReward.h"
#include "progression/quests/UIPopupTasks.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "services/multipliers/UIPopupMultipliers.h"
#include "services/store/UIPopupShop.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/health/UIPopupGameOverIntro.h"
#include "ui/map/UIPopupMap.h"
#include "ui/rating/UIPopupEnjoyingGame.h"
#include "ui/rating/UIPopupFeedback.h"
#include "ui/rating/UIPopupRate.h"
#include "ui/rewards/UIPopupPurchaseCompanion.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupSkipit.h"
#include "ui/rewards/UIPopupWelcomeBack.h"
#include "ui/settings/UIPopupConfirmationDialog.h"
#include "ui/settings/UIPopupSettings.h"
#include "ui/settings/UIPopupSoftReset.h"

namespace scrapline {

bool PopupManager::IsAnyPopupOpen() const {
    // An empty handle is skipped, and before Awake the list itself is empty, which gives false.
    return std::ranges::any_of(popupsList, [](const Handle<UIPopup>& popup) { return popup && popup->IsOpen(); });
}

void PopupManager::OnPopupShow() {
    ++_popupsOpened;
}

void PopupManager::OnPopupHide() {
    // Stops at zero, so a Hide without a Show before it cannot cancel out the next dialog: 0 stays
    // 0, and the next Show makes it 1.
    _popupsOpened = std::max(_popupsOpened - 1, 0);
}

void PopupManager::Awake() {
    SetupSingleton(*this, Instance, false);
    // Each dialog member of the header has to be listed here too, or IsAnyPopupOpen would overlook
    // it. The order has no effect on the answer.
    popupsList = {mapPopup.Get(),
                  settingsPopup.Get(),
                  upgradePopup.Get(),
                  shopPopup.Get(),
                  forgePopup.Get(),
                  customizePopup.Get(),
                  customizeInfoPopup.Get(),
                  skipitPopup.Get(),
                  welcomeBackPopup.Get(),
                  rewardPopup.Get(),
                  questRewardPopup.Get(),
                  ratePopup.Get(),
                  feedbackPopup.Get(),
                  enjoyingGamePopup.Get(),
                  confirmationDialogPopup.Get(),
                  softResetPopup.Get(),
                  gameOverPopup.Get(),
                  gameOverIntroPopup.Get(),
                  prestigeClaimPopup.Get(),
                  prestigeSelectionPopup.Get(),
                  purchaseCompanionPopup.Get(),
                  tasksPopup.Get(),
                  multipliersPopup.Get()};
}

}  // namespace scrapline
