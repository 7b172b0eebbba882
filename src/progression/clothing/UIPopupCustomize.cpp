/*
 * Shows the wardrobe for one slot at a time, with that slot kept in the save as
 * `lastOpenCategory`. Picking a tab stores the slot, marks the tab and redraws; a change of
 * clothes arrives as EQUIPPED_ITEM and takes the same redraw. The item rows are destroyed and made
 * anew each time, so nothing may hold on to them. While the dialog is enabled the fight's displays
 * are hidden.
 */
#include "progression/clothing/UIPopupCustomize.h"

#include <algorithm>

#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UICellCustomizationBodyPart.h"
#include "progression/clothing/UICellCustomizationInfo.h"
#include "ui/hud/UITopHud.h"

namespace scrapline {
namespace {

void SetFightVisible(bool visible) {
    GameManager::Instance->uiTopHud->SetActive(visible);
    CustomizeManager::Instance->SetHudVisible(visible);
}

}  // namespace

void UIPopupCustomize::OnEnable() {
    _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &UIPopupCustomize::UpdateData);
    // Reopens the slot that was last on show, and draws the whole dialog through the same path as
    // a tab press.
    ChangeCategory(Saved().lastOpenCategory);
    Saved().questsFeatureUnlocked = false;
    SetFightVisible(false);
}

void UIPopupCustomize::OnDisable() {
    _events.Clear();
    SetFightVisible(true);
}

void UIPopupCustomize::ChangeCategory(ItemCategory category) {
    // The slot must be stored before the redraw, because UpdateData and RebuildItemCells read it
    // from the save.
    Saved().lastOpenCategory = category;
    for (const Handle<UICellCustomizationBodyPart>& tab : bodyParts) {
        if (tab->category == category) {
            tab->Select();
        } else {
            tab->Deselect();
        }
    }
    UpdateData();
}

void UIPopupCustomize::UpdateData() {
    // Every step of a quest comes here, and opening the dialog redraws it anyway.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    containerTitleText->SetText(UICellCustomizationBodyPart::TitleOf(Saved().lastOpenCategory));
    for (const Handle<UICellCustomizationBodyPart>& tab : bodyParts) {
        tab->UpdateData();
    }
    RebuildItemCells();
}

void UIPopupCustomize::RebuildItemCells() {
    itemsContainer->DestroyChildren();
    // Works on a copy, so that the filter and the reordering leave the save's own list as it was.
    std::vector<CustomizeItemSaveData> records = Saved().unlockedItems;
    std::erase_if(records, [](const auto& record) { return record.category != Saved().lastOpenCategory; });
    // The latest prize comes first, so it keeps its place under the finger when it is tried on and stops being new.
    std::ranges::reverse(records);
    // The partition has to be stable to keep latest first within both groups. Saved as A new, B, C
    // new, D, the records reverse to D, C, B, A and end as C, A, D, B.
    std::ranges::stable_partition(records, &CustomizeItemSaveData::isNew);

    bool any = false;
    for (const CustomizeItemSaveData& record : records) {
        const CustomizeItem* item = FindFirstIf(Content().customizeItems, [&](const CustomizeItem& candidate) {
            return candidate.id == record.id && candidate.category == record.category;
        });
        // A record that matches no item in the content by both id and slot gets no row; if none
        // match, the "no items" row appears.
        if (item != nullptr) {
            customizeInfoTemplate.Instantiate(*itemsContainer).Setup(*item);
            any = true;
        }
    }
    if (!any) {
        noItemsTemplate.Instantiate(*itemsContainer);
    }
}

}  // namespace scrapline
