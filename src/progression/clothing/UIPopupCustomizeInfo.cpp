/*
 * Shows one item in a dialog and keeps a copy of it for the button. Setup fills the labels and
 * picture, offers either equip or unequip, and opens the dialog itself.
 */
#include "progression/clothing/UIPopupCustomizeInfo.h"

#include "core/utility/IconManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {

void UIPopupCustomizeInfo::Setup(const CustomizeItem& item) {
    _customizeItem = item;
    const bool worn = CustomizeManager::Instance->WornIn(item.category) == item.id;
    unequipButton->SetActive(worn);
    equipButton->SetActive(!worn);
    title->SetText(Translate(item.title));
    description->SetText(Translate(item.description, item.bonusAmount));
    icon->sprite = IconManager::Instance->GetIcon(IconPrefix + item.icon);
    Show();
}

// Serves both directions, because ToggleItem takes off an item that is already worn.
void UIPopupCustomizeInfo::OnEquipClick() {
    CustomizeManager::Instance->ToggleItem(_customizeItem);
    Close();
}

}  // namespace scrapline
