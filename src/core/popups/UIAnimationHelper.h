#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// Passes the end of a closing clip on to its dialog, for an animator that sits on another object.
class UIAnimationHelper : public Component {
public:
    void Hide() { popup->Hide(); }

    Required<UIPopup> popup{this, "popup"};
};

}  // namespace scrapline
