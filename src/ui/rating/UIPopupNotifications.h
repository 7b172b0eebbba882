#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// A question about reminders whose answers change nothing: the device asks for that permission itself.
class UIPopupNotifications : public UIPopup {
public:
    void OnAccept() {}
    void OnReject() {}
};

}  // namespace scrapline
