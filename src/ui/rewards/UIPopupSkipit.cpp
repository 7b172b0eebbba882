/*
 * Pays the configured gift of skipits once and closes; the button's text is worded from the same
 * setting that the payment reads, so both name one amount.
 */
#include "ui/rewards/UIPopupSkipit.h"

#include <utility>

#include "core/audio/SoundManager.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"

namespace scrapline {

void UIPopupSkipit::ClaimSkippits() {
    // The flag is set before the payment, so a second press pays nothing.
    if (std::exchange(_claimed, true)) {
        return;
    }
    WalletManager::Instance->AddHard(Settings().skipitIntroductionAmount);
    Saved().skipitIntroductionDone = true;
    Close();
    SoundManager::Instance->UI_pop_up_skipits_close.Post(*this);
}

void UIPopupSkipit::OnEnable() {
    buttonText->SetText(Translate("skippit_popup.button", Settings().skipitIntroductionAmount));
    SoundManager::Instance->UI_pop_up_skipits_open.Post(*this);
}

}  // namespace scrapline
