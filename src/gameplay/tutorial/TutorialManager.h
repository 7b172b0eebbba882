#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialStep.h"
#include "platform/engine/Component.h"

#include <optional>
#include <vector>

namespace scrapline {

class Button;
class PointerTarget;

// What is switched off from the moment a step is due until it is finished.
struct TutorialObjects {
    int step = 0;
    std::vector<Handle<SceneObject>> objectsToDisable;
    std::vector<Handle<Button>> buttonsToDisable;
    std::vector<Handle<PointerTarget>> collidersToDisable;
    // Off only until the step starts: what it will point at, which must not be used ahead of it.
    std::vector<Handle<Button>> buttonsToOffer;
};

struct TutUpgradePopupToggle {
    UpgradeType upgradeType = UpgradeType::Fitness;
    Handle<SceneObject> upgradeButton;
};

// Leads a new player through five steps: a lost fight (on special first runs only), the first coins, the first
// upgrades, the first forge and a farewell. Whoever owns the deed that a step asks for calls `FinishStep`.
class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> Instance;

    // The second step ends when the player holds this much.
    static constexpr double CoinsToCollect = 499.0;

    [[nodiscard]] bool TutorialMode() const { return _tutorialMode; }
    // The step started last in this scene, finished or not, and 0 before the first.
    [[nodiscard]] int CurStep() const { return _curStep; }
    [[nodiscard]] bool InOpeningFight() const { return _curStep == TutorialStepEnum::FIGHT_THE_LAST_ENEMY; }
    // In the tutorial, but not yet past its opening fight.
    [[nodiscard]] bool BeforePractice() const { return _tutorialMode && _curStep < TutorialStepEnum::TAP_MORE_TIMES; }
    // From the first coins to the first forge, when enemies hold still and kills open no level.
    [[nodiscard]] bool InPractice() const {
        return _curStep >= TutorialStepEnum::TAP_MORE_TIMES && _curStep <= TutorialStepEnum::MAKE_NEW_WEAPON;
    }

    // The second half of the opening fight, once the player has been thrown to the end of the map.
    [[nodiscard]] bool FacesLastEnemy() const;

    void FinishStep(bool continueWithNextStep);
    void StartTimerForTutorialInit();
    void StartTimerForTutorialInit(float timeoutForNextStep);
    void CheckTutorialSteps(bool automatic);
    void ExecuteTutorialStep(const TutorialStep& step);
    void CompleteAllTutorialSteps();
    void DisableObjects(int step);
    void EnableObjects(int step);

    void ShowTutorial();
    void HideTutorial();
    void HidePointer();

    void OpenUpgradesCallback(bool nothing);
    void OpenForgeCallback(bool nothing);
    void TapOnTreeCallback(bool nothing);
    void FirstVoidStepCallback(bool nothing);

    std::vector<TutorialStep> tutorialSteps;
    Required<TutorialController> tutorialController{this, "tutorialController"};
    std::vector<TutorialObjects> tutorialObjects;
    Required<SceneObject> forgeMenu{this, "forgeMenu"};
    Required<SceneObject> upgradeMenu{this, "upgradeMenu"};
    std::vector<TutUpgradePopupToggle> upgradePopupToggles;
    Required<SceneObject> forgePopupButton{this, "forgePopupButton"};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetupSteps();
    [[nodiscard]] const TutorialStep* GetNextStep() const;
    [[nodiscard]] bool HasStepsLeft() const;
    void SwitchObjects(int step, bool on);
    void SwitchOfferedButtons(int step, bool on);

    void FightTheBossCallback(bool nothing);
    void ShowGetCoinsNotifCallback(bool nothing);
    void GoodLuckCallback(bool nothing);

    Routine TimerForNextStep(float time);
    Routine ShowPlayerBubbleTut();
    Routine HidePlayerBubbleInSeconds(float seconds);
    Routine HideDwarfSpeaking();
    Routine DelaySaveData();

    EventSubscriptions _events{this};
    bool _tutorialMode = false;
    int _curStep = 0;
    std::optional<TutorialStep> _step;  // the one started last
};

}  // namespace scrapline
