#pragma once

#include <memory>

#include "core/popups/UIPopup.h"

namespace scrapline {

class Button;
class TextField;
struct HttpRequest;

// A form whose text goes to the backend, once; it vanishes when the post is done.
class UIPopupFeedback : public UIPopup {
public:
    void OnSendClick();

    Required<TextField> inputField{this, "inputField"};
    Required<Button> sendButton{this, "sendButton"};

private:
    Routine Send();

    std::shared_ptr<const HttpRequest> _post;  // held here, so that closing the form does not abandon it
    bool _sent = false;
};

}  // namespace scrapline
