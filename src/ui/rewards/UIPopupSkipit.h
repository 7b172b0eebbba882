#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

class Label;

// Introduces skipits with a gift of a few.
class UIPopupSkipit : public UIPopup {
public:
    void ClaimSkippits();

    Required<Label> buttonText{this, "buttonText"};

private:
    void OnEnable() override;

    bool _claimed = false;
};

}  // namespace scrapline
