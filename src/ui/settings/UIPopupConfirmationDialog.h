#pragma once

#include <string>

#include "core/popups/UIPopup.h"
#include "platform/engine/Action.h"

namespace scrapline {

class Label;

// A question with two answers. Either action may be empty.
class UIPopupConfirmationDialog : public UIPopup {
public:
    // Also shows the dialog.
    void Setup(const std::string& title, const std::string& description, Action onYes, Action onNo,
               const std::string& yesText, const std::string& noText);
    void OnYesClick();
    void OnNoClick();

    Required<Label> titleText{this, "titleText"};
    Required<Label> descriptionText{this, "descriptionText"};
    Required<Label> yesButtonText{this, "yesButtonText"};
    Required<Label> noButtonText{this, "noButtonText"};

private:
    Action _onYes;
    Action _onNo;
};

}  // namespace scrapline
