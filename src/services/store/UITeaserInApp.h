#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

// A control of the main screen that leads to the shop.
class UITeaserInApp : public Component {
public:
    void OnClick();
};

}  // namespace scrapline
