/*
 * Plays through the game's screens by pressing what is in reach, and counts the dialogs met. The
 * Tourist remembers how often it has pressed each path and ranks the controls by that, so it
 * spreads over what is new without a script of the screens. Two tours direct it: one takes an
 * advanced player through fights, rare dialogs, defeat, absence and both resets; the other
 * alternates fighting and exploring from the opening. Every press is followed by a check of the
 * log, so an error ends the tour close to its cause.
 */
#include "stress/Tour.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/engine/Engine.h"
#include "stress/TestBed.h"
#include "stress/WayBack.h"
#include "ui/rating/UIPopupEnjoyingGame.h"
#include "ui/rating/UIPopupFeedback.h"
#include "ui/rating/UIPopupRate.h"
#include "ui/settings/UIPopupSoftReset.h"

namespace scrapline {
namespace {

constexpr double SecondsBetweenPresses = 0.2;
constexpr double LongAbsence = 3600.0;
constexpr int LongestWaitForDefeat = 10;
constexpr std::string_view DialogLayer = "Dialogs/";

// Always presses what it has pressed least, and at first leaves a dialog when nothing in it is new.
class Tourist {
public:
    explicit Tourist(TestBed& game) : _game(game) {}

    void Explore(int presses) {
        for (int press = 0; press < presses; ++press) {
            PressNext([this](const TestBed::Control& control) { return Reluctance(control); });
        }
    }

    void Fight(int shots) {
        // Both steps clear the way first, as a press on the open ground would otherwise land on
        // whatever covers the fight.
        LeaveDialogs();
        FindWayBack(_game, _random);
        for (int shot = 0; shot < shots; ++shot) {
            Press(TestBed::OpenGround);
        }
    }

    void Fall() {
        LeaveDialogs();
        // Ends as soon as something covers the fight, and after ten seconds at the latest.
        for (int second = 0; second < LongestWaitForDefeat && !IsFightCovered(); ++second) {
            // Repeated every second, as the game runs on between. The saved health and the extra
            // come to 1 together: with an extra of 30, this stores -29.
            Saved().health = 1.0 - PlayerHealth::Extra();
            Saved().weaponDamage = 1.0;
            _game.Pass(1.0);
        }
        Answer();
    }

    // These come by themselves only after long play.
    void SummonRareDialogs() {
        const PopupManager& popups = *PopupManager::Instance;
        for (UIPopup* popup :
             std::initializer_list<UIPopup*>{popups.softResetPopup.Get(), popups.enjoyingGamePopup.Get(),
                                             popups.ratePopup.Get(), popups.feedbackPopup.Get()}) {
            popup->Show();
            // Each one is answered before the next is shown, so that they do not pile up.
            Answer();
        }
    }

    void Reset(std::string_view button) {
        LeaveDialogs();
        for (const std::string_view name : {std::string_view("/Settings"), button, std::string_view("/Yes")}) {
            // The leading slash makes the whole last part of the path count. If no control
            // matches, all rank the same and the one in front is pressed.
            PressNext([name](const TestBed::Control& control) { return control.path.ends_with(name) ? 0 : 1; });
            _game.Pass(1.0);
        }
    }

    [[nodiscard]] std::size_t DialogsSeen() const { return _dialogs.size(); }

private:
    // Some dialogs take no answer in their first moments, the soft-reset offer for nearly two seconds.
    void Answer() {
        _game.Pass(2.0);
        Explore(2);
        LeaveDialogs();
    }

    void LeaveDialogs() {
        constexpr int mostPresses = 30;
        for (int press = 0; press < mostPresses && IsFightCovered(); ++press) {
            // An exit ranks below anything Reluctance returns, so it always goes first. The limit
            // on presses means that a stubborn dialog may still be open afterwards.
            PressNext([this](const TestBed::Control& control) { return IsExit(control) ? -1 : Reluctance(control); });
        }
    }

    // Of equals it takes the one in front. With nothing in reach it taps, which moves a cutscene on.
    void PressNext(const std::function<int(const TestBed::Control&)>& rank) {
        const std::vector<TestBed::Control> controls = TestBed::ControlsInReach();
        const auto next = std::ranges::min_element(controls.rbegin(), controls.rend(), {}, rank);
        if (next == controls.rend()) {
            Press(TestBed::OpenGround);
            _game.Pass(SecondsBetweenPresses);
            return;
        }
        const std::string& path = next->path;
        // Counted by path, so the count lasts when a screen is closed and built again, or the game
        // restarted.
        ++_presses[path];
        if (path.starts_with(DialogLayer) &&
            _dialogs.insert(path.substr(0, path.find('/', DialogLayer.size()))).second) {
            TestBed::Draw();
        }
        Press(next->position);
    }

    void Press(Vec2 position) {
        Input& input = Engine::Current().GetInput();
        input.Press(Input::Mouse, position);
        // Press and release both come before the step, which makes a tap and not a hold.
        input.Release(Input::Mouse, position);
        _game.Step();
        _game.Pass(SecondsBetweenPresses);
        _game.Check();
    }

    [[nodiscard]] int Reluctance(const TestBed::Control& control) const {
        if (IsReset(control)) {
            // A reset would throw away the progress, so it is pressed only when nothing else is in
            // reach.
            return std::numeric_limits<int>::max();
        }
        const auto found = _presses.find(control.path);
        const int presses = found != _presses.end() ? found->second : 0;
        // A new control costs 0, a new exit 1 and a control pressed once 2, so a dialog is left
        // before anything in it is pressed again. Later an exit costs only half as much per press:
        // after ten it stands at 11, like a control pressed between five and six times.
        return IsExit(control) ? presses + 1 : 2 * presses;
    }

    TestBed& _game;
    // The fixed seed makes a tour repeatable.
    Random _random{0};
    std::map<std::string, int> _presses;
    std::set<std::string> _dialogs;
};

}  // namespace

std::size_t TourEveryScreen(TestBed& game) {
    Tourist tourist(game);
    game.Pass(2.0);
    tourist.Explore(6);
    tourist.Fight(25);
    tourist.Explore(220);
    tourist.Fight(25);
    tourist.SummonRareDialogs();
    tourist.Fall();
    game.Away(LongAbsence);
    game.Pass(2.0);
    // The resets wait until the long exploring is over, which thus has the progress of the save to
    // work with.
    tourist.Reset("/SoftReset");
    tourist.Fight(10);
    game.Quit();
    // Starts anew from the data folder, and so tries what the game left there after the soft
    // reset.
    game.Start();
    tourist.Reset("/HardReset");
    tourist.Fight(10);
    return tourist.DialogsSeen();
}

std::size_t TourOpening(TestBed& game) {
    constexpr int rounds = 12;
    Tourist tourist(game);
    for (int round = 0; round < rounds; ++round) {
        tourist.Fight(40);
        tourist.Explore(20);
    }
    game.Quit();
    // Catches what was logged while quitting, since no press follows that would check.
    game.Check();
    return tourist.DialogsSeen();
}

}  // namespace scrapline
