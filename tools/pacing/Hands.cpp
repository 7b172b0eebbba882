/*
 * Turns the bot's wishes into taps at a steady pace and finds the way back from dialogs. Tap fills
 * up the time to the next tap with frames, while Press leaves the waiting for a control to the
 * driver. Time spent away is added up here so that it can be taken out of the clock of active
 * play. BackOut makes one move at most, so it has to be called again until the fight is back.
 */
#include "pacing/Hands.h"

#include <algorithm>
#include <array>

#include "gameplay/enemies/EnemyManager.h"

namespace scrapline {
namespace {

constexpr Vec2 Battlefield{360.0F, 700.0F};
constexpr int FramesOfATap = 3;
constexpr double SecondsToFindAControl = 0.3;
constexpr double SecondsToWaitForAControl = 3.0;

// Each of these starts with the name of its dialog.
constexpr std::array<std::string_view, 5> Interruptions{
    "DefeatDialog/Panel/Choices/Restart", "WelcomeBackDialog/Panel/Choices/Claim", "SkipitDialog/Panel/Claim",
    "SoftResetDialog/Panel/Close", "EnjoyingGameDialog/Panel/Close"};

constexpr std::array WaysOut{"RewardBoxDialog/Panel/Box",
                             "RewardDialog/Panel/Claim",
                             "Success/Equip",
                             "Failure/TryAgain",
                             "Main/Close",
                             "UpgradeDialog/Panel/Close",
                             "MapDialog/Panel/Close",
                             "TasksDialog/Panel/Close",
                             "WardrobeDialog/Panel/Close",
                             "PrestigeClaimDialog/Panel/Close",
                             "InfoDialog/Panel/Close",
                             "PrestigeTreeDialog/Panel/Continue",
                             "ConfirmationDialog/Panel/No",
                             "SettingsDialog/Panel/Close"};

}  // namespace

void Hands::StayAway(double seconds) {
    driver.Away(seconds);
    _secondsAway += seconds;
}

void Hands::Tap(Vec2 position) {
    driver.Tap(position);
    // The tap itself counts as 3 frames and these fill the rest of its share of a second. At 60
    // frames a second and 4 taps, that is 15 less 3, or 12.
    driver.Step(Driver::FramesPerSecond / TapsPerSecond - FramesOfATap);
}

void Hands::Shoot() {
    Tap(Battlefield);
}

bool Hands::TapIfThere(std::string_view name) {
    if (!Screen::CanPress(name)) {
        return false;
    }
    Tap(Screen::CentreOf(name));
    return true;
}

void Hands::Press(std::string_view name) {
    driver.Wait(SecondsToFindAControl);
    driver.Press(name, SecondsToWaitForAControl);
}

bool Hands::IsInterrupted() {
    return std::ranges::any_of(Interruptions, [](std::string_view control) {
        // The part before the first slash is the dialog's name, so this asks for the dialog even
        // while its button cannot be pressed yet.
        return Screen::IsVisible(control.substr(0, control.find('/')));
    });
}

void Hands::BackOut() {
    driver.Wait(SecondsToFindAControl);
    const auto tap = [this](std::string_view control) { return TapIfThere(control); };
    // The search stops at the first control that takes a tap, and interruptions go before ordinary
    // ways out. A shot is fired only if nothing was tapped and a cutscene is playing.
    const bool tapped = std::ranges::any_of(Interruptions, tap) || std::ranges::any_of(WaysOut, tap);
    if (!tapped && EnemyManager::Instance->IsCutscenePlaying()) {
        Shoot();
    }
}

}  // namespace scrapline
