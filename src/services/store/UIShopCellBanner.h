#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

class Label;

// The badge that tells how much more a pack holds thanks to prestige.
class UIShopCellBanner : public Component {
public:
    void Setup(double percentage);

    Required<Label> text{this, "text"};
};

}  // namespace scrapline
