/*
 * Presents one tutorial step at a time. Setup keeps a copy of the step, shows the overlay and runs
 * the step's action, which may move the pointer or hide it; FinishStep hides the overlay and
 * passes an autoFinish step on to TutorialManager.
 */
#include "gameplay/tutorial/TutorialController.h"

#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"

namespace scrapline {

void TutorialController::Setup(const TutorialStep& step) {
    _step = step;
    _curTarget = 0;
    SetActive(true);
    UpdatePosition(step.tutorialPosition);
    // Comes before the action, which may hide the pointer again; the other way round this line
    // would undo that.
    pointerUI->SetActive(step.action != nullptr);
    if (step.action) {
        step.action(true);
    }
}

void TutorialController::FinishStep() {
    HideTutorial();
    if (_step.autoFinish) {
        TutorialManager::Instance->FinishStep(true);
    }
}

void TutorialController::ShowTutorial() {
    ShowPointer();
    SetActive(true);
}

void TutorialController::HideTutorial() {
    HidePointer();
    SetActive(false);
}

void TutorialController::ShowPointer() {
    pointerUI->SetActive(true);
}

void TutorialController::HidePointer() {
    pointerUI->SetActive(false);
}

void TutorialController::MovePointer(Vec2 position) {
    ShowPointer();
    pointerUI->SetWorldPosition(position);
}

void TutorialController::SetBubbleDescription(std::string_view desc) {
    bubbleTalkText->SetText(desc);
    bubbleTalkObject->SetActive(true);
}

void TutorialController::HideBubbleDescription() {
    bubbleTalkObject->SetActive(false);
}

void TutorialController::UpdatePosition(TutorialPosition /*position*/) {
    SceneObject* root = &Object();
    // Climbs to the topmost parent, so that the layout of the whole tree is rebuilt and not just
    // the overlay's own.
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Layout::Rebuild(*root);
}

}  // namespace scrapline
