#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

class TextField;

// A form whose text goes to the backend, once. It is put up without `Show`, so the fight goes on behind it.
class UIPopupFeedback : public UIPopup {
public:
    void OnSendClick();

    Required<TextField> inputField{this, "inputField"};

private:
    Routine Send();

    bool _sent = false;
};

}  // namespace scrapline
