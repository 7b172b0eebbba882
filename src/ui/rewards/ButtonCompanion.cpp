/*
 * Shows the offer while the companion is not owned, the level is high enough and neither tutorial
 * nor map is in the way; a click passes its type to the purchase popup.
 */
#include "ui/rewards/ButtonCompanion.h"

#include "core/popups/PopupManager.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Math.h"
#include "ui/map/UIPopupMap.h"
#include "ui/rewards/UIButtonCompanions.h"
#include "ui/rewards/UIPopupPurchaseCompanion.h"

namespace scrapline {

void ButtonCompanion::UpdateData() {
    // The setting counts levels from 1 and curLevel from 0, so 5 becomes 4.
    const int firstLevel = SaturatingAdd(Settings().showDroneOnEnemy, -1);
    SetActive(!UIButtonCompanions::IsPurchased(companionType) && Saved().curLevel >= firstLevel &&
              !TutorialManager::Instance->TutorialMode() && !Saved().tutorialStep.empty() &&
              !PopupManager::Instance->mapPopup->IsOpen());
}

void ButtonCompanion::OnClick() {
    PopupManager::Instance->purchaseCompanionPopup->Setup(companionType);
}

}  // namespace scrapline
