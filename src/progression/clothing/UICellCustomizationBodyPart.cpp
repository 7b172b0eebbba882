/*
 * Keeps one wardrobe tab in step with the save: the badge comes from the unlocked items' records,
 * the picture from what CustomizeManager reports as worn in the tab's slot. Enabling the tab
 * subscribes it to EQUIPPED_ITEM, and disabling it drops the subscription. A press hands the slot
 * to the customize popup, which then calls Select or Deselect on its tabs and redraws them.
 */
#include "progression/clothing/UICellCustomizationBodyPart.h"

#include <algorithm>
#include <array>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/utility/IconManager.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UIPopupCustomize.h"

namespace scrapline {

std::string UICellCustomizationBodyPart::TitleOf(ItemCategory slot) {
    // The slot's numeric value is the index, so the keys must stay in the order of ItemCategory;
    // `at` throws for a value past the last key.
    constexpr std::array keys{"items.title.head", "items.title.facialhair", "items.title.torso",
                              "items.title.arms", "items.title.pants",      "items.title.feet"};
    return Translate(keys.at(static_cast<std::size_t>(slot)));
}

void UICellCustomizationBodyPart::OnEnable() {
    _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &UICellCustomizationBodyPart::UpdateData);
    // Changes made while the tab was disabled sent it no event, so it catches up here.
    UpdateData();
}

void UICellCustomizationBodyPart::OnDisable() {
    _events.Clear();
}

void UICellCustomizationBodyPart::UpdateData() {
    notification->SetActive(std::ranges::any_of(Saved().unlockedItems, [this](const CustomizeItemSaveData& record) {
        return record.category == category && record.isNew;
    }));
    const ItemName worn = CustomizeManager::Instance->WornIn(category);
    icon->sprite = IconManager::Instance->GetItemIcon(worn);
    icon->SetActive(worn != ItemName::None);
    plusIcon->SetActive(worn == ItemName::None);
    bodyPartText->SetText(TitleOf(category));
}

void UICellCustomizationBodyPart::OnBodyPartClick() {
    // A call that finds the toggle off leaves the chosen slot alone.
    if (toggle->IsOn()) {
        PopupManager::Instance->customizePopup->ChangeCategory(category);
    }
    SoundManager::Instance->UI_close.Post(*this);
}

void UICellCustomizationBodyPart::Select() const {
    selectedObject->SetActive(true);
}

void UICellCustomizationBodyPart::Deselect() const {
    selectedObject->SetActive(false);
}

}  // namespace scrapline
