/*
 * Answers from the save whether a companion is owned, and passes refreshes on to the buttons and
 * controllers. Ownership is not cached here, so change the save first and refresh afterwards.
 */
#include "ui/rewards/UIButtonCompanions.h"

#include "core/utility/Misc.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/powerups/CompanionController.h"
#include "ui/rewards/ButtonCompanion.h"

namespace scrapline {

bool UIButtonCompanions::IsPurchased(CompanionType type) {
    const auto* record = FindFirst(Saved().companionsSaveData, &CompanionSaveData::companionType, type);
    // A record also counts watched ads and may exist before the purchase, so finding one is not
    // enough.
    return record != nullptr && record->purchased;
}

void UIButtonCompanions::UpdateData() {
    UpdateButtons();
    UpdateControllers();
}

void UIButtonCompanions::UpdateButtons() {
    for (const auto& button : companionButtons) {
        button->UpdateData();
    }
}

void UIButtonCompanions::UpdateControllers() {
    for (const auto& controller : GameManager::Instance->companionControllers) {
        controller->Setup();
    }
}

}  // namespace scrapline
