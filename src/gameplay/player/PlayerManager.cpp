/*
 * Runs two loops of routines and answers questions about weapons. StartRage begins a shooting
 * loop, while Update drains the stored seconds, redraws the gauge and stops rage at zero. For
 * speech, a random wait leads to Speak, which plays a conversation or, if it may not, goes back to
 * waiting; a finished conversation starts the wait again too. The weapon lookups compare a damage
 * value with Content().weapons and take the picture from the sprite list.
 */
#include "gameplay/player/PlayerManager.h"

#include <algorithm>

#include "core/text/SpeechBubbleTiming.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "data/GameData.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/UISpeechBubble.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {
namespace {

// The part of its image that the rage gauge sweeps.
constexpr float GaugeEmpty = 0.29F;
// Added to GaugeEmpty, so a full gauge fills 0.29 + 0.41 = 0.70 of the image.
constexpr float GaugeSweep = 0.41F;
constexpr float OneDecimalFrom = 10.0F;
constexpr double PauseBetweenLines = 0.5;

}  // namespace

void PlayerManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void PlayerManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &PlayerManager::UpdateWeapon);
    _events.Listen(EventManagerEnum::FORGE_SUCCESS, &PlayerManager::UpdateWeapon);
}

void PlayerManager::OnDisable() {
    _events.Clear();
}

void PlayerManager::Start() {
    StartBubbleTimer();
}

void PlayerManager::Update() {
    SaveData& save = Saved();
    if (!IsRageActive() || save.shootingSpreeTime <= 0.0F) {
        return;
    }
    save.shootingSpreeTime -= Time::Delta();
    if (save.shootingSpreeTime <= 0.0F) {
        // Set to exactly zero before StopRage, which copies the time left into the total. The
        // gauge and the texts below are still redrawn in this last frame, so they end on empty.
        save.shootingSpreeTime = 0.0F;
        StopRage();
    }

    const UISideButtons& buttons = *GameManager::Instance->uiSideButtons;
    // The total is zero once rage has burnt out, hence the guard against dividing by it. With 5 of
    // 20 seconds left the share is 0.25 and the fill 0.29 + 0.41 * 0.25 = 0.3925.
    const float left = save.shootingSpreeTotalTime > 0.0F ? save.shootingSpreeTime / save.shootingSpreeTotalTime : 0.0F;
    buttons.rageCountdownFill->fillAmount = GaugeEmpty + GaugeSweep * Clamp01(left);
    UpdateRageTimeText(*buttons.rageActiveTimeText);
    UpdateRageTimeText(*buttons.rageTimeText);
}

void PlayerManager::StartRage() {
    // Clears a spree that is still running, so two loops never shoot side by side, and makes the
    // stored time the new total, so the gauge starts full.
    StopRage();
    _shootingSpreeRoutine = StartRoutine(ShootingSpree());
}

void PlayerManager::StopRage() {
    ShowRage(false);
    // What is left becomes the whole for the next spree: stopped at 8 of 20 seconds, the gauge
    // counts down from 8 next time.
    Saved().shootingSpreeTotalTime = Saved().shootingSpreeTime;
    _shootingSpreeRoutine.Stop();
}

Routine PlayerManager::ShootingSpree() {
    ShowRage(true);
    while (true) {
        // The setting is used as the pause between shots, so a larger value means slower fire. The
        // first shot also waits this long, and the loop ends only when StopRage stops it.
        co_await Wait{Settings().rageSpeedOfShootingPerSecond};
        playerController->_playerAnim->Play(AnimationHash::Rage);
    }
}

void PlayerManager::ShowRage(bool raging) const {
    const GameManager& game = *GameManager::Instance;
    playerController->rageObject->SetActive(raging);
    game.cameraPerlinComponent->SetEnabled(raging);
    game.uiSideButtons->rageButtonAnimator->SetBool(AnimationHash::Active, raging);
    playerController->_playerAnim->SetBool(AnimationHash::Rage, raging);
}

void PlayerManager::UpdateRageTimeText(Label& label) const {
    const float seconds = Saved().shootingSpreeTime;
    label.SetText(FormatValue(seconds, seconds >= OneDecimalFrom ? "F1" : "F2"));
}

void PlayerManager::StartBubbleTimer() {
    if (Settings().showSpeechBubble) {
        // One wait at a time: a new call replaces the pending one and draws a new random time.
        _bubbleTimer.Stop();
        _bubbleTimer = StartRoutine(WaitToSpeak());
    }
}

Routine PlayerManager::WaitToSpeak() {
    co_await Wait{Random::Global().Between(Settings().bubbleMinTime, Settings().bubbleMaxTime)};
    Speak();
}

void PlayerManager::Speak() {
    if (MaySpeak()) {
        _speaking = StartRoutine(Converse());
    } else {
        StartBubbleTimer();
    }
}

bool PlayerManager::MaySpeak() const {
    // The check for an empty list also protects Converse, which picks a random entry and needs at
    // least one.
    return !TutorialManager::Instance->TutorialMode() && playerController->IsEnabled() &&
           !playerController->uiSpeechBubble->IsActive() && !Content().speech.empty() && !_speaking;
}

Routine PlayerManager::Converse() {
    const auto& conversations = Content().speech;
    // A copy, so that the lines stay valid across the waits below even if the content is replaced
    // meanwhile.
    const std::vector<std::string> lines = conversations[Random::Global().Index(conversations.size())];
    for (const std::string& line : lines) {
        playerController->uiSpeechBubble->Setup(line);
        co_await Wait{SpeechBubbleTiming::CalculateDuration(line)};
        playerController->uiSpeechBubble->Close();
        co_await Wait{PauseBetweenLines};
    }
    StartBubbleTimer();
}

void PlayerManager::StopSpeaking() {
    // The conversation goes first; left running, it would open the bubble again with its next
    // line.
    _speaking.Stop();
    playerController->uiSpeechBubble->Hide();
    StartBubbleTimer();
}

Sprite PlayerManager::GetWeapon(double damage) const {
    const AxeData* best = nullptr;
    for (const AxeData& candidate : Content().weapons) {
        // Of equal weapons the first listed wins. With damages 5, 20 and 50, a damage of 30 picks
        // the 20; below 5 nothing fits and the sprite at index 0 is used.
        if (candidate.damage <= damage && (best == nullptr || candidate.damage > best->damage)) {
            best = &candidate;
        }
    }
    return SpriteAt(best != nullptr ? best->weapon : 0);
}

int PlayerManager::GetWeaponId(double damage) const {
    return static_cast<int>(
        std::ranges::count_if(Content().weapons, [damage](const AxeData& weapon) { return weapon.damage > damage; }));
}

const AxeData* PlayerManager::GetNextWeaponData() const {
    // Takes the first match in list order, so it is the next step up only while the weapons are
    // listed from weak to strong.
    return FindFirstIf(Content().weapons, [](const AxeData& weapon) { return weapon.damage > Saved().weaponDamage; });
}

Sprite PlayerManager::GetNextWeaponSprite() const {
    const auto& configured = Content().weapons;
    if (const AxeData* next = GetNextWeaponData()) {
        // The pointer's distance from the start of the list is the weapon's index. This needs the
        // sprites to stand in the same order as the configured weapons.
        return SpriteAt(static_cast<int>(next - configured.data()));
    }
    // With nothing left to reach, the last sprite stands for the best weapon, but only if both
    // lists are equally long.
    return weapons.size() == configured.size() ? SpriteAt(static_cast<int>(weapons.size()) - 1) : Sprite();
}

Sprite PlayerManager::SpriteAt(int index) const {
    const Sprite* sprite = EntryAt(weapons, index);
    return sprite != nullptr ? *sprite : Sprite();
}

}  // namespace scrapline
