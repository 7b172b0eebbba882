/*
 * Runs the upgrade dialog and, during the upgrade lesson, leads the player from one purchase to
 * the next. Enabling the dialog, switching to the weapon tab and completing a purchase all reach
 * CheckTutorial, which hands over to GuideTutorial. That either finishes the step and closes the
 * dialog, or starts PointAt, which moves the pointer after a delay. The handle _pointing holds
 * that routine so that the next call can stop it.
 */
#include "progression/upgrades/UIPopupUpgrade.h"

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/utility/Misc.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/UpgradeLesson.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Toggle.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/upgrades/UpgradeCategoryDetails.h"
#include "ui/hud/UINotificationCenter.h"

namespace scrapline {

void UIPopupUpgrade::Show() {
    EventBroker::ExecuteEvent(EventManagerEnum::UPGRADE_OPEN);
    UIPopup::Show();
}

void UIPopupUpgrade::Close() {
    EventBroker::ExecuteEvent(EventManagerEnum::UPGRADE_CLOSE);
    UIPopup::Close();
}

void UIPopupUpgrade::PlayOpenSound() {
    SoundManager::Instance->UI_upgrades_open.Post(*this);
}

void UIPopupUpgrade::ShowResearchPopup() {
    Close();
    PopupManager::Instance->forgePopup->Show();
}

void UIPopupUpgrade::UpdateUpgradeItems() {
    for (const Handle<UpgradeCategoryDetails>& row : upgradeDetailItems) {
        // Empty handles and MinDamage rows are skipped. SetupUpgrade goes first because UpdateData
        // prints the value it may rewrite.
        if (row && row->upgradeType != UpgradeType::MinDamage) {
            row->SetupUpgrade();
            row->UpdateData();
        }
    }
}

void UIPopupUpgrade::CheckTutorial() {
    // Rows call this from their own OnDisable too, when the dialog itself may already be hidden;
    // the lesson must not move on then.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    if (UpgradeLesson::IsRunning()) {
        GuideTutorial();
    }
    // Comes after GuideTutorial, which may just have finished the step.
    teaserObject->SetActive(!TutorialManager::Instance->TutorialMode() && Saved().shopEnabled);
}

void UIPopupUpgrade::OnEnable() {
    CheckTutorial();
    researchButton->SetInteractable(!TutorialManager::Instance->TutorialMode());
    weaponToggle->AddListener(*this, [this](bool on) { OnWeaponTabChanged(on); });
    if (!Settings().showPlayerHealth) {
        HideHealthRow();
    }
}

void UIPopupUpgrade::OnDisable() {
    weaponToggle->RemoveListeners(*this);
    // Applies only if the dialog goes away while the lesson still wants a stat bought.
    if (UpgradeLesson::IsRunning() && UpgradeLesson::NextStat()) {
        TutorialManager::Instance->tutorialController->HideBubbleDescription();
        TutorialManager::Instance->OpenUpgradesCallback(true);
    }
}

void UIPopupUpgrade::OnWeaponTabChanged(bool on) {
    SoundManager::Instance->UI_close.Post(*this);
    if (on) {
        CheckTutorial();
    }
}

void UIPopupUpgrade::HideHealthRow() {
    const auto* row = FindFirstIf(upgradeDetailItems, [](const Handle<UpgradeCategoryDetails>& candidate) {
        return candidate && candidate->upgradeType == UpgradeType::Health;
    });
    if (row != nullptr) {
        (*row)->SetActive(false);
    }
}

void UIPopupUpgrade::GuideTutorial() {
    TutorialManager& tutorial = *TutorialManager::Instance;
    // The old pointer and routine go first, otherwise a delayed PointAt for an earlier stat could
    // still move the pointer.
    tutorial.HidePointer();
    _pointing.Stop();
    const std::optional<UpgradeType> stat = UpgradeLesson::NextStat();
    if (!stat) {
        tutorial.tutorialController->HideBubbleDescription();
        tutorial.FinishStep(true);
        GameManager::Instance->uINotificationCenter->Hide();
        Close();
        return;
    }
    tutorial.tutorialController->UpdatePosition(TutorialPosition::Top);
    tutorial.tutorialController->SetBubbleDescription(Translate(UpgradeLesson::AdviceKey(*stat)));
    _pointing = StartRoutine(PointAt(*stat));
}

// The stat is taken by value because the coroutine runs on after its caller has returned.
Routine UIPopupUpgrade::PointAt(UpgradeType stat) {
    if (!weaponToggle->IsOn()) {
        TutorialManager::Instance->tutorialController->HideBubbleDescription();
    }
    co_await Wait{TutorialController::PointerDelay};
    TutorialManager& tutorial = *TutorialManager::Instance;
    // Checked again because the player may have changed tabs during the wait. With the weapon tab
    // off, the pointer goes to its toggle; turning that on calls CheckTutorial, which starts a new
    // routine to point at the row.
    if (!weaponToggle->IsOn()) {
        tutorial.tutorialController->HideBubbleDescription();
        tutorial.tutorialController->MovePointer(weaponToggle->Object().WorldPosition());
    } else if (const auto* row = FindFirst(tutorial.upgradePopupToggles, &TutUpgradePopupToggle::upgradeType, stat)) {
        tutorial.tutorialController->MovePointer(row->upgradeButton->WorldPosition());
    }
}

}  // namespace scrapline
