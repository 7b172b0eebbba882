/*
 * Shows, each time it is enabled, the prestige points to claim and the Trading bonus before and
 * after; OnRestart then resets at once, without a further question.
 */
#include "ui/settings/UIPopupSoftReset.h"

#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/widgets/Label.h"
#include "ui/settings/ResetPreview.h"

namespace scrapline {

void UIPopupSoftReset::OnRestart() {
    GameManager::Instance->DoReset(true);
}

void UIPopupSoftReset::OnEnable() {
    softResetButtonText->SetText(Translate("soft_reset.claim_button", Saved().prestigeAmountToClaim));
    ShowTradingBonusPreview(*softResetCurrentBonusText, *softResetNewBonusText);
}

}  // namespace scrapline
