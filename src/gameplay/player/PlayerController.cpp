/*
 * Turns taps and a timer into the soldier's swings, and runs the chainsaw that replaces them for a
 * while. `Update` decides when a swing starts, but starting one only plays an animation: damage is
 * dealt in `Chop`, which hits the first live enemy. `_autoChop` links the two, telling `Chop`
 * whether the latest swing came from the timer. Defeat sets `_stopChopping`, which blocks new
 * swings until play continues. The weapon's look, its sound and the automatic pace are worked out
 * again when saved data, forging or upgrades change them.
 */
#include "gameplay/player/PlayerController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/Misc.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/health/UIPopupGameOverIntro.h"
#include "ui/hud/UICoinsIndicator.h"
#include "ui/hud/UIDamageIndicator.h"

namespace scrapline {
namespace {

constexpr double QuickSwingGap = 500.0;  // milliseconds
// One automatic swing a minute takes 60 seconds and still passes this limit. A slower pace, such
// as one in 120 seconds, never advances the timer.
constexpr float LongestAutoChopTime = 60.5F;
// Below this pace, with more than three seconds between swings, automatic swings use the slow
// clip.
constexpr double SlowSwingsPerMinute = 20.0;
constexpr double IntroDefeatDelay = 1.0;
// Enough for the best gun there is, which the soldier carries in the opening fight.
constexpr double OpeningFightWeaponDamage = 12'000'000'001.0;

// Looked up by weapon id, so the order of the entries matters.
constexpr std::array AttackSounds{
    &SoundManager::attack_gun_type1,  &SoundManager::attack_gun_type2,  &SoundManager::attack_gun_type3,
    &SoundManager::attack_gun_type4,  &SoundManager::attack_gun_type5,  &SoundManager::attack_gun_type6,
    &SoundManager::attack_gun_type7,  &SoundManager::attack_gun_type8,  &SoundManager::attack_gun_type9,
    &SoundManager::attack_gun_type10, &SoundManager::attack_gun_type11, &SoundManager::attack_gun_type12,
    &SoundManager::attack_gun_type13, &SoundManager::attack_gun_type14, &SoundManager::attack_gun_type15,
    &SoundManager::attack_gun_type16, &SoundManager::attack_gun_type17, &SoundManager::attack_gun_type18,
    &SoundManager::attack_gun_type19, &SoundManager::attack_gun_type20, &SoundManager::attack_gun_type21,
    &SoundManager::attack_gun_type22, &SoundManager::attack_gun_type23,
};

// The mouse button counts only when there are no touches. A second finger can tap while the first
// is held down, but a first touch that begins on the UI cancels the tap for that frame.
bool FightWasTapped() {
    const Input& input = Engine::Current().GetInput();
    if (input.IsMouseOverUI()) {
        return false;
    }
    const auto touches = input.Touches();
    if (touches.empty()) {
        return input.MouseWentDown();
    }
    const bool firstOnUI = touches.front().began && touches.front().overUI;
    return !firstOnUI && std::ranges::any_of(touches, &Input::Touch::began);
}

double AutoSwingBonus() {
    return CustomizeManager::Instance->GetBonus(BonusType::AutoSwingIncrease);
}

bool AutoSwingIsSlow() {
    // With a bonus of 2, a fitness value of 3 and a multiplier of 4, the pace is 2 + 3 * 4 = 14 a
    // minute, which is slow.
    const UpgradeSaveData* fitness = UpgradeHelper::GetUpgradeForType(UpgradeType::Fitness);
    return fitness != nullptr &&
           AutoSwingBonus() + fitness->value * static_cast<double>(Settings().autoSwingMultiplicator) <
               SlowSwingsPerMinute;
}

// Null for a step that has none.
const char* DescriptionOf(int step) {
    switch (step) {
        case TutorialStepEnum::TAP_MORE_TIMES:
            return "tut.tap_more_times";
        case TutorialStepEnum::OPEN_UPGRADES:
            return "tut.open_upgrades";
        case TutorialStepEnum::MAKE_NEW_WEAPON:
            return "tut.forge_axe_info";
        default:
            return nullptr;
    }
}

}  // namespace

void PlayerController::OnEnable() {
    _events.Listen(EventManagerEnum::AXE_NOT_GOOD, &PlayerController::AxeNotGood);
    _events.Listen(EventManagerEnum::USELESS, &PlayerController::OnUseless);
    _events.Listen(EventManagerEnum::DATA_LOADED, &PlayerController::OnDataLoaded);
    _events.Listen(EventManagerEnum::FORGE_SUCCESS, &PlayerController::UpdateAxe);
    _events.Listen(EventManagerEnum::CHAINSAW_ACTIVATED, &PlayerController::OnChainsawActivated);
    _events.Listen(EventManagerEnum::UPGRADE, &PlayerController::OnUpgrade);
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &PlayerController::OnLanguageChange);
    _events.Listen(EventManagerEnum::BONUSES_RECALCULATED, &PlayerController::UpdateAutoChop);
    _events.Listen(EventManagerEnum::PRESTIGE_UPGRADED, &PlayerController::UpdateAutoChop);
    _events.Listen(EventManagerEnum::DEFEATED_BY_ENEMY, &PlayerController::OnDefeatedByEnemy);
    _events.Listen(EventManagerEnum::CONTINUE_PLAYING, &PlayerController::OnContinuePlaying);
}

void PlayerController::OnDisable() {
    _events.Clear();
}

void PlayerController::Update() {
    if (!_chainsaw) {
        const DateTime now = Time::Now();
        const double gap = now.SecondsSince(_chopLast) * 1000.0;
        if (FightWasTapped() || _autoChopTimer >= _autoChopTime) {
            // The timer is not reset here, so an automatic swing that fell due during a defeat
            // starts as soon as play continues.
            if (_stopChopping) {
                return;
            }
            StartSwing(gap);
            _chopLast = now;
        } else if (_autoChopTime <= LongestAutoChopTime && !TutorialManager::Instance->TutorialMode()) {
            _autoChopTimer += Time::Delta();
        }
        // Without this, the fast animation would go on after the player stops tapping, since
        // `StartSwing` runs only on a new swing.
        if (gap > QuickSwingGap) {
            StopChopping();
        }
    }
    ShowRunningMultipliers();
}

void PlayerController::StartSwing(double gap) {
    // Must be read before the timer is reset. A tap in the frame where the timer is already full
    // counts as automatic.
    _autoChop = _autoChopTimer >= _autoChopTime;
    _autoChopTimer = 0.0F;
    PlaySwing();

    if (gap < QuickSwingGap) {
        // Adds up the time spent in quick swings. If `_chopChangeTime` were 500, swings 200 ms
        // apart would reach 600 on the third gap and start the fast animation, which then lasts
        // until a pause.
        _chopTimer += static_cast<float>(gap);
    } else {
        StopChopping();
    }
    if (_chopTimer > _chopChangeTime) {
        _chopTimer = 0.0F;
        _playerAnim->SetBool(AnimationHash::FastChop, true);
    }
}

void PlayerController::PlaySwing() {
    if (_autoChop && AutoSwingIsSlow()) {
        // A slow clip already playing is left to finish rather than restarted.
        if (!_playerAnim->IsIn(AnimationHash::SlowShoot)) {
            _playerAnim->Play(AnimationHash::SlowShoot);
        }
    } else if (!PlayerManager::Instance->IsRageActive()) {
        _playerAnim->Play(AnimationHash::Shoot);
    }
}

void PlayerController::StopChopping() {
    _chopTimer = 0.0F;
    _playerAnim->SetBool(AnimationHash::FastChop, false);
}

void PlayerController::ShowRunningMultipliers() const {
    if (Saved().coinMultiplierCountdown > 0) {
        coinsIndicator->Show();
    }
    if (Saved().damageMultiplierCountdown > 0) {
        damageIndicator->Show();
    }
}

void PlayerController::Chop() {
    if (!GameManager::Instance->AllowAttack()) {
        return;
    }
    if (!_chainsaw) {
        PlayAttackSound();
    }
    // With no enemy alive the swing still sounds but hits nothing.
    if (EnemyController* target = EnemyManager::Instance->FirstLiveEnemy()) {
        target->MakeDamage(_chainsaw, _autoChop, 0.0);
    }
}

void PlayerController::ShootRage() {
    // Clears what an earlier automatic swing may have left, so rage shots are not reported as
    // automatic.
    _autoChop = false;
    Chop();
}

void PlayerController::PlayAttackSound() const {
    const auto* listed = EntryAt(AttackSounds, weaponId);
    // An id outside the list gets the last sound.
    const auto sound = listed != nullptr ? *listed : AttackSounds.back();
    (*SoundManager::Instance.*sound).Post(*this);
}

void PlayerController::OnDataLoaded() {
    UpdateAxe();
}

void PlayerController::UpdateAxe() {
    const auto& finishedSteps = Saved().tutorialStep;
    const bool openingFight = Settings().firstEnemySpecialTest &&
                              std::ranges::count(finishedSteps, TutorialStepEnum::FIGHT_THE_LAST_ENEMY) == 0;
    // Affects only the weapon's picture and id, and through the id its sound. The saved damage is
    // not changed.
    const double damage = openingFight ? OpeningFightWeaponDamage : Saved().weaponDamage;
    weapon->sprite = PlayerManager::Instance->GetWeapon(damage);
    weaponId = PlayerManager::Instance->GetWeaponId(damage);
    UpdateAutoChop();
}

void PlayerController::OnUpgrade(UpgradeType type) {
    if (type == UpgradeType::Fitness) {
        UpdateAutoChop();
    }
}

void PlayerController::UpdateAutoChop() {
    const double fitness =
        UpgradeHelper::GetFitnessValueForIndex(UpgradeHelper::Record(UpgradeType::Fitness).levelDiff);
    const float perMinute =
        Settings().autoSwingMultiplicator * static_cast<float>(fitness) + static_cast<float>(AutoSwingBonus());
    // With a multiplier of 2, fitness of 5 and a bonus of 2, the pace is 12 a minute, or one swing
    // every 5 seconds. A pace of zero gives infinity, which the timer never reaches, and avoids
    // dividing by zero.
    _autoChopTime = perMinute > 0.0F ? 60.0F / perMinute : std::numeric_limits<float>::infinity();
}

// Setting the flag and testing its old value in one step lets only the first defeat open a dialog,
// until `OnContinuePlaying` clears it.
void PlayerController::OnDefeatedByEnemy() {
    // Until the opening fight's dialog is up, enemies go on striking a soldier who is already down.
    if (std::exchange(_stopChopping, true)) {
        return;
    }
    if (TutorialManager::Instance->InOpeningFight()) {
        StartRoutine(ShowIntroDefeat());
    } else {
        PopupManager::Instance->gameOverPopup->Show();
    }
}

Routine PlayerController::ShowIntroDefeat() {
    co_await Wait{IntroDefeatDelay};
    PopupManager::Instance->gameOverIntroPopup->Show();
}

void PlayerController::OnContinuePlaying() {
    _stopChopping = false;
}

void PlayerController::OnLanguageChange() {
    if (bubble) {
        bubble->SetActive(false);
    }
    if (TutorialManager::Instance->TutorialMode()) {
        StartRoutine(ShowBubbleIfTutorial());
    }
}

Routine PlayerController::ShowBubbleIfTutorial() {
    co_await NextFrame{};
    const TutorialManager& tutorial = *TutorialManager::Instance;
    // Steps without a key leave the description as it is.
    if (const char* key = DescriptionOf(tutorial.CurStep())) {
        tutorial.tutorialController->SetDescription(Translate(key), true);
    }
}

void PlayerController::OnChainsawActivated() {
    StartRoutine(RunChainsaw());
}

Routine PlayerController::RunChainsaw() {
    // Comes before the sawing starts, because `Chop` reads the flag to skip the gun sound and to
    // mark the damage as the chainsaw's.
    SetChainsaw(true);
    SoundManager::Instance->motor_saw_start.Post(*this);
    RoutineHandle sawing = StartRoutine(SawEnemies());
    co_await Wait{Settings().chainsawTimer};
    // `SawEnemies` has no end of its own. If it were not stopped here, it would go on dealing
    // damage as ordinary shots once the flag is cleared.
    sawing.Stop();
    SetChainsaw(false);
    SoundManager::Instance->motor_saw_stop.Post(*this);
    // Sent last, so listeners find the weapon back in hand and swings allowed again.
    EventBroker::ExecuteEvent(EventManagerEnum::CHAINSAW_DEACTIVATED);
}

Routine PlayerController::SawEnemies() {
    while (true) {
        // The wait comes first, so the first hit lands one interval after the start. An interval
        // of 0.5 in a run of 10 gives about 20 hits.
        co_await Wait{Settings().chainsawDestroysEnemyTime};
        Chop();
    }
}

void PlayerController::SetChainsaw(bool running) {
    // While set, this also keeps `Update` from starting swings or advancing the automatic timer.
    _chainsaw = running;
    weapon->SetActive(!running);
    _playerAnim->SetBool(AnimationHash::Chainsaw, running);
}

}  // namespace scrapline
