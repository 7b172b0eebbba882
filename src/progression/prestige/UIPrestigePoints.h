#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

// Follows the prestige points beside their display, which does all the drawing.
class UIPrestigePoints : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateData() {}

    EventSubscriptions _events{this};
};

}  // namespace scrapline
