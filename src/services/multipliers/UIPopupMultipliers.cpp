/*
 * Rebuilds the rows each time the popup is enabled, so they match the current content, and gives
 * each row the look of its kind.
 */
#include "services/multipliers/UIPopupMultipliers.h"

#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Image.h"
#include "services/multipliers/UIMultiplierCell.h"

namespace scrapline {

void UIPopupMultipliers::OnEnable() {
    container->DestroyChildren();
    // The kinds come in this order and keep the content's order within each: coins A, warp B,
    // coins C become B, A, C.
    for (const MultiplierType type : {MultiplierType::Warp, MultiplierType::Coins, MultiplierType::Damage}) {
        for (const Multiplier& multiplier : Content().multipliers) {
            if (multiplier.type == type) {
                AddRow(multiplier);
            }
        }
    }
}

void UIPopupMultipliers::AddRow(const Multiplier& multiplier) {
    UIMultiplierCell& row = cellTemplate.Instantiate(*container);
    row.Setup(multiplier);
    if (const auto* look = FindFirst(multiplierData, &MultiplierTypeData::type, multiplier.type)) {
        row.icon->sprite = look->icon;
        row.background->color = look->backgroundColor;
        row.glow->color = look->glow;
    }
}

}  // namespace scrapline
