#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// Leads to the game's page in the store.
class UIPopupRate : public UIPopup {
public:
    void ButtonRate();
};

}  // namespace scrapline
