#pragma once

#include <map>
#include <vector>

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

class CameraShake;
class ChainsawController;
class CompanionController;
class UIButtonCompanions;
class UIKillStreak;
class UIMedicHp;
class UINotificationCenter;
class UIPlayerInfo;
class UIPrestigeHud;
class UISideButtons;
class UITopHud;

struct EnvironmentModel {
    Handle<SceneObject> background;
    EnvironmentType type = EnvironmentType::forest;
};

// The hub of the fight. It knows the displays, says which features are open and whether anyone may attack, runs the
// timers that last as long as the scene, pays for kills and for time away, and starts the player over.
class GameManager : public Component {
public:
    static inline Handle<GameManager> Instance;

    // The pool's names for the two kinds of flying coin.
    static constexpr char CoinName[] = "CoinEffect";
    static constexpr char UICoinName[] = "CoinEffectUI";

    // False while a dialog is open or a cutscene plays.
    [[nodiscard]] bool AllowAttack() const;
    [[nodiscard]] bool PrestigeEnabled() const;
    [[nodiscard]] bool AdsEnabled() const;
    [[nodiscard]] bool SkipitEnabled() const;
    [[nodiscard]] bool CanSoftReset() const { return true; }

    // Sends the reward to the wallet as a few coins: from the fight, or with `UI` from the middle of the screen.
    void AddCoinEffect(double reward, bool UI);
    // What the bursts that have begun still owe: the coins in the air and those not yet thrown. They are the player's
    // already, and a save counts them as landed.
    [[nodiscard]] double CoinsInFlight() const;
    // A coin of a burst lands worth `share`, and is owed no longer.
    void CoinLanded(double share);
    [[nodiscard]] Vec2 CoinsTargetPosition();
    // Ends the tutorial's coin step if it is running and the coins are there, and says whether it did.
    bool CheckTutorialCoins();
    void AddCauldron();

    void CheckMedicHP();
    void CheckRateUs();
    void CheckChainsaw();
    void StartRageTimerIncrease();
    // Shows what is still booked, each in its turn: once neither the reward dialog nor the welcome back is on show.
    void ShowNextReward();
    // Every level is fought in the same town.
    void SwitchEnvironment(EnvironmentType /*type*/) {}

    // The most seconds away that are paid for.
    [[nodiscard]] float GetIdleTimeLimit() const;
    // What automatic swings earn in that time against the enemy in front.
    [[nodiscard]] double CalculateIdleReward(int totalSeconds, bool multipliers) const;
    void DelayIdleReward();
    // Between a return after a long absence and the dialog that pays for it.
    [[nodiscard]] bool IsIdleRewardDue() const { return _idleCheck && _longAbsence; }

    // Replaces the save and reloads the scene. Only a soft reset keeps the Trading bonus.
    void DoReset(bool softReset);

    Required<SceneObject> coins{this, "coins"};  // coins fly to its lower left corner
    Required<SceneObject> coinsStart{this, "coinsStart"};
    Required<ChainsawController> chainsawController{this, "chainsawController"};
    Required<UIButtonCompanions> uiButtonCompanions{this, "uiButtonCompanions"};
    Required<UIPlayerInfo> uiPlayerInfo{this, "uiPlayerInfo"};
    Required<UISideButtons> uiSideButtons{this, "uiSideButtons"};
    Required<UIKillStreak> uiKillStreak{this, "uiKillStreak"};
    Required<UITopHud> uiTopHud{this, "uiTopHud"};
    Required<UIPrestigeHud> uiPrestigeHud{this, "uiPrestigeHud"};
    Required<UINotificationCenter> uINotificationCenter{this, "uINotificationCenter"};
    Required<SceneObject> buttonLeaderboard{this, "buttonLeaderboard"};
    Required<SceneObject> envIntroEffect{this, "envIntroEffect"};
    Required<SceneObject> virtualCameraObject{this, "virtualCameraObject"};
    std::vector<Handle<CompanionController>> companionControllers;
    Handle<CameraShake> cameraPerlinComponent;  // taken from `virtualCameraObject`
    std::vector<EnvironmentModel> environments;
    int currentEnvironment = 0;
    Required<UIMedicHp> uiMedicHp{this, "uiMedicHp"};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDataLoaded();
    static void CheckMultiplieBuyCooldowns();
    [[nodiscard]] bool MayOfferChainsaw() const;
    static bool ShowBookedInTurn();

    Routine CountDownMultipliers();
    Routine GainRage();
    Routine OfferChainsaw();
    Routine OfferIdleReward();
    Routine AskForRating();
    Routine WaitForRewardPopup();
    Routine ThrowCoins(double reward, int count, bool UI);

    EventSubscriptions _events{this};
    RoutineHandle _chainsawRoutine;
    RoutineHandle _idleCheck;
    RoutineHandle _nextReward;
    Vec2 coinsTargetPosition{0.0F};    // zero until it is first needed
    std::map<double, int> _coinsOwed;  // by a coin's share, the coins of begun bursts that have not landed
    int cauldronKillCounter = -1;
    bool _longAbsence = false;
    bool _rageTimer = false;
};

}  // namespace scrapline
