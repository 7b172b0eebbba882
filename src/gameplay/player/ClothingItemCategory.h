#pragma once

#include <vector>

#include "data/Enums.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

// The objects that show one item on the soldier.
struct ClothingItem {
    ItemName id = ItemName::None;
    std::vector<Handle<SceneObject>> objectReferences;
};

// All that can be worn in one slot, and what shows there when nothing is.
struct ClothingItemCategory {
    ItemCategory category = ItemCategory::Head;
    std::vector<ClothingItem> items;
    std::vector<Handle<SceneObject>> defaultObjects;
};

}  // namespace scrapline
