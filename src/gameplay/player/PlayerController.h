#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"

namespace scrapline {

class Animator;
class Image;
class UICoinsIndicator;
class UIDamageIndicator;
class UISpeechBubble;

// The soldier's trigger finger. A tap, or the Fitness timer when nobody taps, only restarts his attack clip; the blow
// falls when that clip calls `Chop`. While he runs the chainsaw or lies defeated, he takes no orders.
class PlayerController : public Component {
public:
    [[nodiscard]] bool Chainsaw() const { return _chainsaw; }

    // The gun's look and sound, and the period of the automatic swing.
    void UpdateAxe();
    void UpdateAutoChop();
    // Ends the run of quick swings.
    void StopChopping();
    void OnDefeatedByEnemy();
    void OnContinuePlaying();

    // Events of the attack clips. The last two mark moments that no rule depends on.
    void Chop();
    void ShootRage();
    void ChoppingDone() {}
    void PlayWhooshSound() {}

    Required<Animator> _playerAnim{this, "_playerAnim"};
    Required<Image> weapon{this, "weapon"};
    Required<UIDamageIndicator> damageIndicator{this, "damageIndicator"};
    Required<UICoinsIndicator> coinsIndicator{this, "coinsIndicator"};
    Required<UISpeechBubble> uiSpeechBubble{this, "uiSpeechBubble"};
    Handle<SceneObject> bubble;       // put away when the language changes
    float _chopChangeTime = 5000.0F;  // milliseconds of quick swings before he braces himself
    Required<SceneObject> rageObject{this, "rageObject"};

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void AxeNotGood(bool notGood) { _axeNotGood = notGood; }
    void OnUseless() {}
    void OnDataLoaded();
    void OnUpgrade(UpgradeType type);
    void OnLanguageChange();
    void OnChainsawActivated();

    void StartSwing(double gap);
    void PlaySwing();
    void PlayAttackSound() const;
    void ShowRunningMultipliers() const;
    void SetChainsaw(bool running);

    Routine RunChainsaw();
    Routine SawEnemies();
    static Routine ShowIntroDefeat();
    static Routine ShowBubbleIfTutorial();

    EventSubscriptions _events{this};
    float _autoChopTime = 10.0F;
    float _autoChopTimer = 0.0F;
    float _chopTimer = 0.0F;  // milliseconds
    DateTime _chopLast;
    bool _chainsaw = false;
    bool _axeNotGood = false;
    bool _stopChopping = false;
    bool _autoChop = false;
    int weaponId = 0;
};

}  // namespace scrapline
