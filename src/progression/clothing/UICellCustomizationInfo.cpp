/*
 * Fills one row of the wardrobe's list from its own copy of an item, and turns a press into a
 * toggle of that item. Setup has to come first, since the redraw and the press both read the copy.
 * The row listens to no events: UIPopupCustomize replaces the rows when the outfit changes.
 */
#include "progression/clothing/UICellCustomizationInfo.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/utility/IconManager.h"
#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {

void UICellCustomizationInfo::Setup(const CustomizeItem& item) {
    _customizeItem = item;
    Object().name = NameOf(item.id);
    UpdateData();
}

void UICellCustomizationInfo::UpdateData() {
    const ItemName id = _customizeItem.id;
    // Looks through all the slots, so the mark appears wherever this id is worn.
    equipedObject->SetActive(std::ranges::any_of(CustomizeManager::Instance->EquippedItems(),
                                                 [id](const auto& slot) { return slot.second == id; }));
    title->SetText(Translate(_customizeItem.title));
    description->SetText(Translate(_customizeItem.description, _customizeItem.bonusAmount));
    icon->sprite = IconManager::Instance->GetItemIcon(id);
    // An item without a record in the save shows no badge.
    const CustomizeItemSaveData* record = FindFirst(Saved().unlockedItems, &CustomizeItemSaveData::id, id);
    notification->SetActive(record != nullptr && record->isNew);
}

void UICellCustomizationInfo::OnCellClick() {
    // The sound comes first, since the change of clothes rebuilds the list and destroys this cell.
    SoundManager::Instance->UI_close.Post(*this);
    CustomizeManager::Instance->ToggleItem(_customizeItem);
}

}  // namespace scrapline
