#pragma once

#include <vector>

#include "core/events/EventSubscriptions.h"
#include "gameplay/player/ClothingItemCategory.h"
#include "platform/engine/Component.h"

namespace scrapline {

// Dresses a figure of the soldier in what the player has equipped.
class WardrobeController : public Component {
public:
    void SetupEqupiedItems();

    std::vector<ClothingItemCategory> itemCategories;

private:
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
};

}  // namespace scrapline
