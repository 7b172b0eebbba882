#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

// The emblem on the prestige display. It follows the points, but looks the same whatever their number.
class UIPrestigePoints : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateData() {}

    EventSubscriptions _events{this};
};

}  // namespace scrapline
