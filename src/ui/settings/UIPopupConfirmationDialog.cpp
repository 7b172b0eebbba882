/*
 * Holds the actions of both answers from Setup until a button is pressed, then runs the chosen one
 * and closes the dialog.
 */
#include "ui/settings/UIPopupConfirmationDialog.h"

#include "platform/widgets/Label.h"

namespace scrapline {

void UIPopupConfirmationDialog::Setup(const std::string& title, const std::string& description, Action onYes,
                                      Action onNo, const std::string& yesText, const std::string& noText) {
    titleText->SetText(title);
    descriptionText->SetText(description);
    yesButtonText->SetText(yesText);
    noButtonText->SetText(noText);
    _onYes = std::move(onYes);
    _onNo = std::move(onNo);
    // Shown last, when texts and actions all belong to the new question.
    Show();
}

void UIPopupConfirmationDialog::OnYesClick() {
    Run(_onYes);
    Close();
}

void UIPopupConfirmationDialog::OnNoClick() {
    Run(_onNo);
    Close();
}

}  // namespace scrapline
