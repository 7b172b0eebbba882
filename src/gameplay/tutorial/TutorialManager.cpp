/*
 * Leads a new player through a list of steps, one after another. SetupSteps builds the list once
 * the data is loaded; TimerForNextStep then locks the controls of the next unfinished step, waits,
 * and has it executed through the overlay. FinishStep gives the controls back, records the id and
 * starts the timer for the following step. The ids in Saved().tutorialStep are the only record of
 * progress, so a loaded save goes on at the first step that is not among them.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include "core/popups/PopupManager.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/UISpeechBubble.h"
#include "platform/widgets/Button.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "ui/health/UIPlayerInfo.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/hud/UISideButtons.h"
#include "ui/hud/UITopHud.h"
#include "ui/rewards/UIButtonCompanions.h"

#include <algorithm>

namespace scrapline {
namespace {

constexpr float SecondsBetweenSteps = 1.5F;
constexpr float FirstBubbleDelay = 2.0F;
constexpr float BubbleSeconds = 5.0F;
constexpr float FarewellSeconds = 5.0F;
constexpr float FarewellSaveDelay = 3.0F;

bool IsFinished(int id) {
    return std::ranges::count(Saved().tutorialStep, id) > 0;
}

void MarkFinished(int id) {
    // An id may be stored only once, because HasStepsLeft goes by the length of this list. A
    // duplicate would end the tutorial one step early.
    if (!IsFinished(id)) {
        Saved().tutorialStep.push_back(id);
    }
}

void SetAllInteractable(const std::vector<Handle<Button>>& buttons, bool interactable) {
    for (const Handle<Button>& button : buttons) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void ShowHint(std::string_view key) {
    GameManager::Instance->uINotificationCenter->SetupTranslated(std::string(key));
}

UISpeechBubble& SoldiersBubble() {
    return *PlayerManager::Instance->playerController->uiSpeechBubble;
}

}  // namespace

bool TutorialManager::FacesLastEnemy() const {
    // Levels count from 0: with three enemies in the first list, the last one is level 2. The
    // signed size keeps the subtraction from wrapping around on an empty list.
    return InOpeningFight() && Saved().curLevel == std::ssize(Content().enemies.front()) - 1;
}

void TutorialManager::FinishStep(bool continueWithNextStep) {
    // Until a first step has been executed there is nothing to finish.
    if (!_step) {
        return;
    }
    EnableObjects(_curStep);
    // Has to precede the timer, which looks for the first unmarked step and would otherwise bring
    // this one round again.
    MarkFinished(_step->id);
    HideTutorial();
    if (continueWithNextStep) {
        StartTimerForTutorialInit();
    }
}

void TutorialManager::StartTimerForTutorialInit() {
    // The mode covers the pause between two steps as well. The timer below is started even when no
    // step is left; it then finds nothing to execute.
    _tutorialMode = HasStepsLeft();
    if (!_tutorialMode) {
        HideTutorial();
    }
    StartTimerForTutorialInit(SecondsBetweenSteps);
}

void TutorialManager::StartTimerForTutorialInit(float timeoutForNextStep) {
    StartRoutine(TimerForNextStep(timeoutForNextStep));
}

void TutorialManager::CheckTutorialSteps(bool /*automatic*/) {
    if (const TutorialStep* next = GetNextStep()) {
        ExecuteTutorialStep(*next);
    }
}

void TutorialManager::ExecuteTutorialStep(const TutorialStep& step) {
    _step = step;
    // Set before the overlay runs the step's action, because GoodLuckCallback turns the mode off
    // from there and must have the last word.
    _tutorialMode = !step.info;
    _curStep = step.id;
    // These buttons were locked for the pause before the step; now the player needs them.
    SwitchOfferedButtons(step.id, true);
    tutorialController->Setup(step);
    if (step.info && step.autoFinish) {
        MarkFinished(step.id);
    }
}

void TutorialManager::CompleteAllTutorialSteps() {
    for (const TutorialStep& step : tutorialSteps) {
        // Touches only the saved ids. A step on show stays up, and its controls stay locked, until
        // FinishStep.
        MarkFinished(step.id);
    }
}

void TutorialManager::DisableObjects(int step) {
    SwitchObjects(step, false);
}

void TutorialManager::EnableObjects(int step) {
    SwitchObjects(step, true);
}

void TutorialManager::ShowTutorial() {
    tutorialController->ShowTutorial();
}

void TutorialManager::HideTutorial() {
    tutorialController->HideTutorial();
}

void TutorialManager::HidePointer() {
    tutorialController->HidePointer();
}

void TutorialManager::OpenUpgradesCallback(bool /*nothing*/) {
    UIPopupUpgrade& upgrades = *PopupManager::Instance->upgradePopup;
    // First, since the dialog may find the step done and take the hint down again.
    ShowHint("tut.open_upgrades");
    // An open dialog takes over the guiding; otherwise the pointer goes to the button that opens
    // it.
    if (upgrades.IsOpen()) {
        upgrades.CheckTutorial();
        upgrades.UpdateUpgradeItems();
    } else {
        tutorialController->MovePointer(upgradeMenu->WorldPosition());
    }
}

void TutorialManager::OpenForgeCallback(bool /*nothing*/) {
    UIPopupForge& forge = *PopupManager::Instance->forgePopup;
    if (forge.IsActive()) {
        forge.CheckTutorial();
    } else {
        tutorialController->MovePointer(forgeMenu->WorldPosition());
        // Unlike the upgrades hint, this one appears only while the dialog is closed.
        ShowHint("tut.forge_axe_info");
    }
}

void TutorialManager::TapOnTreeCallback(bool /*nothing*/) {
    HidePointer();
}

void TutorialManager::FirstVoidStepCallback(bool /*nothing*/) {
    HidePointer();
}

void TutorialManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void TutorialManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &TutorialManager::SetupSteps);
}

void TutorialManager::OnDisable() {
    _events.Clear();
}

void TutorialManager::SetupSteps() {
    using Step = TutorialStepEnum;
    using enum TutorialPosition;
    const auto step = [this](int id, std::string_view key, void (TutorialManager::*action)(bool),
                             TutorialPosition position) {
        return TutorialStep{.id = id,
                            .autoFinish = id == Step::GOOD_LUCK,
                            .tutorialPosition = position,
                            .description = Translate(key),
                            .action = std::bind_front(action, this)};
    };
    // The order here is the order of play, since GetNextStep takes the first unfinished entry.
    // GOOD_LUCK has to stay last: it announces the end of the tutorial.
    tutorialSteps = {
        step(Step::FIGHT_THE_LAST_ENEMY, "tut.fight_the_last_enemy", &TutorialManager::FightTheBossCallback, Bottom),
        step(Step::TAP_MORE_TIMES, "tut.tap_more_times", &TutorialManager::ShowGetCoinsNotifCallback, Bottom),
        step(Step::OPEN_UPGRADES, "tut.open_upgrades", &TutorialManager::OpenUpgradesCallback, Top),
        step(Step::MAKE_NEW_WEAPON, "tut.forge_axe_info", &TutorialManager::OpenForgeCallback, Top),
        step(Step::GOOD_LUCK, "tut.good_luck", &TutorialManager::GoodLuckCallback, Top)};

    // Only the special first runs begin with clothes, and only they begin with the lost fight.
    if (Saved().tutorialStep.empty() && Saved().unlockedItems.empty()) {
        // Marked as done and not left out of the list, so that the count in HasStepsLeft stays
        // right: one id saved against five steps leaves four to play.
        MarkFinished(Step::FIGHT_THE_LAST_ENEMY);
    }
    StartTimerForTutorialInit();
}

const TutorialStep* TutorialManager::GetNextStep() const {
    if (!HasStepsLeft()) {
        return nullptr;
    }
    // Goes by place in the list and not by the size of the id. With the first two steps saved, the
    // result is OPEN_UPGRADES.
    return FindFirstIf(tutorialSteps, [](const TutorialStep& step) { return !step.info && !IsFinished(step.id); });
}

bool TutorialManager::HasStepsLeft() const {
    // Compares numbers only: of five steps that are not info, four saved ids leave one to play and
    // five leave none.
    return std::ssize(Saved().tutorialStep) < std::ranges::count(tutorialSteps, false, &TutorialStep::info);
}

void TutorialManager::SwitchObjects(int step, bool on) {
    const TutorialObjects* entry = FindFirst(tutorialObjects, &TutorialObjects::step, step);
    // A step without an entry locks nothing, so locking and freeing it both do nothing.
    if (entry == nullptr) {
        return;
    }
    for (const Handle<SceneObject>& object : entry->objectsToDisable) {
        if (object) {
            object->SetActive(on);
        }
    }
    SetAllInteractable(entry->buttonsToDisable, on);
    for (const Handle<PointerTarget>& collider : entry->collidersToDisable) {
        if (collider) {
            collider->SetEnabled(on);
        }
    }
}

void TutorialManager::SwitchOfferedButtons(int step, bool on) {
    // Kept apart from SwitchObjects because the timing differs: offered buttons are locked only
    // until the step begins, while the other controls stay off until it is finished.
    if (const TutorialObjects* entry = FindFirst(tutorialObjects, &TutorialObjects::step, step)) {
        SetAllInteractable(entry->buttonsToOffer, on);
    }
}

void TutorialManager::FightTheBossCallback(bool /*nothing*/) {
    StartRoutine(ShowPlayerBubbleTut());
    GameManager::Instance->uiPlayerInfo->UpdateData();
    GameManager::Instance->uiButtonCompanions->UpdateData();
}

void TutorialManager::ShowGetCoinsNotifCallback(bool /*nothing*/) {
    ShowHint("tut.tap_more_times");
    GameManager::Instance->uiTopHud->SetActive(true);
    GameManager::Instance->uiSideButtons->SetActive(true);
    SoldiersBubble().Setup("tut.fight_the_last_enemy_player_bubble_4");
    StartRoutine(HidePlayerBubbleInSeconds(BubbleSeconds));
}

void TutorialManager::GoodLuckCallback(bool /*nothing*/) {
    ShowTutorial();
    // Has to follow ShowTutorial, which switches the pointer on together with the overlay; this
    // step has no control to point at.
    HidePointer();
    // Off before the events go out, so that their listeners run with the tutorial mode already
    // ended.
    _tutorialMode = false;
    EventBroker::ExecuteEvent(EventManagerEnum::TUTORIAL_FINISHED);
    EventBroker::ExecuteEvent(EventManagerEnum::PLAYER_HP_CHANGED);
    SoldiersBubble().Setup("tut.good_luck");
    StartRoutine(HidePlayerBubbleInSeconds(FarewellSeconds));
    StartRoutine(HideDwarfSpeaking());
    StartRoutine(DelaySaveData());
}

Routine TutorialManager::TimerForNextStep(float time) {
    if (const TutorialStep* next = GetNextStep()) {
        // Locked before the wait, so that the player cannot run ahead into a step that has not
        // been introduced yet.
        DisableObjects(next->id);
        SwitchOfferedButtons(next->id, false);
    }
    co_await Wait{time};
    // Looks the step up again and does not keep the pointer from above, as the list may have been
    // rebuilt or the step marked during the wait.
    CheckTutorialSteps(false);
}

Routine TutorialManager::ShowPlayerBubbleTut() {
    co_await Wait{FirstBubbleDelay};
    // A quick player is past the enemy that this line is about, and the soldier is saying something else.
    if (!FacesLastEnemy()) {
        SoldiersBubble().Setup("tut.fight_the_last_enemy_player_bubble_1");
    }
}

Routine TutorialManager::HidePlayerBubbleInSeconds(float seconds) {
    co_await Wait{seconds};
    SoldiersBubble().Close();
}

Routine TutorialManager::HideDwarfSpeaking() {
    co_await Wait{FarewellSeconds};
    // Time ends this step, not the player. Marking GOOD_LUCK leaves no step open, so the call also
    // hides the overlay and keeps the mode off.
    FinishStep(true);
}

Routine TutorialManager::DelaySaveData() {
    co_await Wait{FarewellSaveDelay};
    DataManager::Instance->Save();
}

}  // namespace scrapline
