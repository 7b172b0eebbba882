/*
 * Notes the answer in the save first, then opens the popup that follows from it, and hides itself
 * last.
 */
#include "ui/rating/UIPopupEnjoyingGame.h"

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "ui/rating/UIPopupFeedback.h"
#include "ui/rating/UIPopupRate.h"

namespace scrapline {

void UIPopupEnjoyingGame::OnYesClick() {
    Saved().rateLikeGame = SaidYes;
    PopupManager::Instance->ratePopup->Show();
    Hide();
}

void UIPopupEnjoyingGame::OnNoClick() {
    Saved().rateLikeGame = SaidNo;
    PopupManager::Instance->feedbackPopup->Show();
    Hide();
}

}  // namespace scrapline
