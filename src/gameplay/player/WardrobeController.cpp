/*
 * Shows the objects of the worn item in each clothing category and hides those of the others;
 * default objects appear only when nothing is worn. The whole outfit is applied again on loading
 * and on each EQUIPPED_ITEM.
 */
#include "gameplay/player/WardrobeController.h"

#include "data/Shortcuts.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {
namespace {

void Dress(const ClothingItemCategory& slot, ItemName worn) {
    for (const ClothingItem& item : slot.items) {
        for (const Handle<SceneObject>& object : item.objectReferences) {
            if (object) {
                // Sets both states, so the former outfit need not be known. An object listed under
                // two items ends up as the later one leaves it.
                object->SetActive(item.id == worn);
            } else {
                Log::Error("This item is missing ref. objects: {}", NameOf(item.id));
            }
        }
    }
    for (const Handle<SceneObject>& object : slot.defaultObjects) {
        if (object) {
            object->SetActive(worn == ItemName::None);
        } else {
            Log::Error("This category is missing default objects: {}", NameOf(slot.category));
        }
    }
}

}  // namespace

void WardrobeController::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &WardrobeController::SetupEqupiedItems);
    _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &WardrobeController::SetupEqupiedItems);
    // A figure enabled after loading has missed DATA_LOADED, so it dresses at once.
    if (IsDataLoaded()) {
        SetupEqupiedItems();
    }
}

void WardrobeController::OnDisable() {
    _events.Clear();
}

void WardrobeController::SetupEqupiedItems() {
    for (const ClothingItemCategory& slot : itemCategories) {
        Dress(slot, CustomizeManager::Instance->WornIn(slot.category));
    }
}

}  // namespace scrapline
