/*
 * Plays a whole game through the screen, choosing each move from the saved state and writing what
 * happens into the diary. Play opens a run, waits for the game scene and follows the tutorial,
 * then repeats one move, a return to the fight and a check of progress until the plan is done.
 * Moves are tried in a fixed order and the first that finds something to do ends the turn, with
 * shooting as the last resort. The diary needs an open run before any note or check, because its
 * last run and last stay are read without a test.
 */
#include "pacing/Bot.h"

#include <algorithm>
#include <utility>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/powerups/ChainsawController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "pacing/Errands.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {
namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;

constexpr double SittingSeconds = 20.0 * Minute;
constexpr double SecondsBetweenSittings = 4.0 * Hour;
constexpr double SecondsToReadALesson = 5.0;
constexpr double SecondsBetweenShopping = 20.0;
constexpr double SecondsForCoinsToLand = 4.0;
constexpr float RageWorthUsing = 5.0F;
// A claimed streak doubles the purse, so nothing is spent over its second half, or its last kills if it is long.
constexpr double MostKillsToSaveFor = 60.0;

// Past these the bot is stuck.
constexpr double LongestTutorial = 15.0 * Minute;
constexpr double LongestDialog = Minute;
constexpr double LongestStay = 3.0 * Hour;

double StreakTarget() {
    return GameManager::Instance->uiKillStreak->Target();
}

// The window is the smaller of 60 kills and half the target. With a target of 100 the bot saves
// from 50 kills left, with one of 200 only from 60 left.
bool IsSavingForStreak() {
    const double killsLeft = StreakTarget() - Saved().killStreak;
    return Saved().streakUnlocked && killsLeft <= std::min(MostKillsToSaveFor, StreakTarget() / 2.0);
}

bool IsTutorialOver() {
    return std::ranges::count(Saved().tutorialStep, TutorialStepEnum::GOOD_LUCK) > 0;
}

}  // namespace

Bot::Bot(Driver& driver, const Plan& plan, std::uint64_t seed, Diary& diary)
    : _hands(driver), _shopper(_hands, !plan.neverBuysHealth, seed), _plan(plan), _diary(diary) {}

void Bot::Play() {
    BeginRun();
    if (!_hands.driver.AwaitGameScene()) {
        throw DriveError("The game did not start");
    }
    FollowTutorial();
    while (!IsDone()) {
        try {
            Move();
        } catch (const DriveError&) {
            // An errand that a dialog has cut short is taken up again afterwards.
            if (!Hands::IsInterrupted()) {
                throw;
            }
        }
        ReturnToTheFight();
        CheckCourse();
    }
}

void Bot::FollowTutorial() {
    int lesson = 0;
    while (!IsTutorialOver()) {
        if (_hands.SecondsPlayed() > LongestTutorial) {
            throw DriveError("The tutorial does not end");
        }
        // The exchange stores the current step and gives back the one before, so the pause for
        // reading comes once per lesson and not on every turn of the loop.
        if (const int step = TutorialManager::Instance->CurStep(); std::exchange(lesson, step) != step) {
            _hands.driver.Wait(SecondsToReadALesson);
        } else if (Screen::IsVisible("Tutorial/Pointer/Arm/Hand")) {
            _hands.Tap(WorldToCanvas(Screen::ObjectNamed("Tutorial/Pointer").WorldPosition()));
        } else if (!PopupManager::Instance->IsAnyPopupOpen()) {
            _hands.Shoot();
        } else if (!_hands.TapIfThere("Success/Equip") && !_hands.TapIfThere("Choices/Continue")) {
            _hands.driver.Step();
        }
    }
    _diary.tutorialOver = _hands.SecondsPlayed();
    // Kills made during the tutorial count as already noted, which keeps them out of the first
    // stay.
    _killsNoted = Saved().persistentData.trees;
}

bool Bot::IsDone() const {
    const Climb& run = _diary.runs.back();
    // A plan with two resets needs three runs. The last run must hold a stay for the last level,
    // and that newest stay must have a kill.
    return _diary.runs.size() > _plan.resets.size() && std::ssize(run) >= _plan.lastLevel && run.back().kills > 0;
}

// It waits, if need be, until Trading has come far enough for the settings to let it start over.
bool Bot::IsResetDue() const {
    // The number of resets done is also the index of the next one. If that entry is 20, the reset
    // is due once the run holds 20 stays, that is, once level 20 has opened.
    const std::size_t resetsDone = _diary.runs.size() - 1;
    return resetsDone < _plan.resets.size() && std::ssize(_diary.runs.back()) >= _plan.resets[resetsDone] &&
           UIPopupSettings::IsSoftResetOpen();
}

void Bot::Move() {
    if (!EndSitting() && !TakePowerUp() && !ClaimStreak() && !RunErrand() && !GoShopping()) {
        _hands.Shoot();
    }
}

void Bot::ReturnToTheFight() {
    const double deadline = _hands.SecondsPlayed() + LongestDialog;
    // Notes are taken once even if the fight is already on, and again after each step back, so
    // that a defeat is seen while its dialog is still open.
    for (TakeNotes(); !GameManager::Instance->AllowAttack(); TakeNotes()) {
        if (_hands.SecondsPlayed() > deadline) {
            throw DriveError("There is no way back to the fight");
        }
        _hands.BackOut();
    }
}

bool Bot::EndSitting() {
    if (_hands.SecondsPlayed() - _sittingBegan < SittingSeconds) {
        return false;
    }
    _hands.StayAway(SecondsBetweenSittings);
    // This is active play time, from which the hours away are subtracted, so the next sitting gets
    // its full length.
    _sittingBegan = _hands.SecondsPlayed();
    return true;
}

bool Bot::TakePowerUp() {
    if (GameManager::Instance->chainsawController->Object().IsActive() && _hands.TapIfThere("ChainsawPickup/Take")) {
        return true;
    }
    if (Saved().shootingSpreeTime < RageWorthUsing) {
        return false;
    }
    _hands.driver.Hold("Rage/Hold", Saved().shootingSpreeTime);
    return true;
}

bool Bot::ClaimStreak() {
    if (Saved().killStreak < StreakTarget() || !_hands.TapIfThere("Body/Claim")) {
        return false;
    }
    _nextShopping = _hands.SecondsPlayed() + SecondsForCoinsToLand;
    return true;
}

bool Bot::RunErrand() {
    // A due reset makes the prestige errands less choosy, and it comes last. Each errand that
    // succeeds ends the move, so the reset waits until none of them has anything left to do.
    const bool resetDue = IsResetDue();
    if (errands::ClaimQuest(_hands) || errands::WearBetterItem(_hands) ||
        errands::ClaimPrestigePoints(_hands, resetDue) || errands::BuyPrestigeUpgrade(_hands, resetDue)) {
        return true;
    }
    if (!resetDue) {
        return errands::GoToBestLevel(_hands);
    }
    errands::Reset(_hands);
    // Reset returns only once the saved level is 0. Otherwise the next notes would add a stay to
    // the new run for a level of the old one.
    BeginRun();
    return true;
}

bool Bot::GoShopping() {
    if (_hands.SecondsPlayed() < _nextShopping || IsSavingForStreak() || !_shopper.HasErrand()) {
        return false;
    }
    _shopper.Shop();
    // After a forge there may be money left, or a failure to make good.
    _nextShopping = _hands.SecondsPlayed() + (_shopper.HasErrand() ? 0.0 : SecondsBetweenShopping);
    return true;
}

void Bot::CheckCourse() {
    if (_hands.SecondsPlayed() - _diary.runs.back().back().began > LongestStay) {
        throw DriveError("The next level does not open");
    }
    // An offer that has come to lie under the bot's finger would flatter every figure.
    if (std::exchange(_skipits, Saved().hardAmount) > Saved().hardAmount) {
        throw DriveError("A stray tap has spent a skipit");
    }
}

// A run starts with the stay for its first level, so it is never empty.
void Bot::BeginRun() {
    _diary.runs.push_back({Stay{.began = _hands.SecondsPlayed()}});
}

void Bot::TakeNotes() {
    Climb& run = _diary.runs.back();
    const std::int64_t allKills = Saved().persistentData.trees;
    // Only the kills since the last note are added, and they go to the newest level's stay even if
    // the bot shot on an earlier one. The hits follow the level being played: 3 kills at 4 hits
    // each add 12.
    if (const auto kills = static_cast<int>(allKills - std::exchange(_killsNoted, allKills)); kills > 0) {
        run.back().kills += kills;
        run.back().hits += kills * errands::HitsToKill(Saved().curLevel);
    }
    const bool defeated = PopupManager::Instance->gameOverPopup->IsOpen();
    // A defeat is counted when the dialog is first seen open, not again on later notes while it
    // stays open.
    if (!std::exchange(_wasDefeated, defeated) && defeated) {
        ++run.back().defeats;
    }
    // The saved level counts from 0, so a saved level of 4 in a run with four stays opens the
    // fifth.
    if (Saved().level >= std::ssize(run)) {
        run.push_back({.began = _hands.SecondsPlayed()});
    }
}

}  // namespace scrapline
