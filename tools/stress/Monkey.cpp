/*
 * Plays the game with random input and checks after each action that it is still sound. A visit
 * first picks a configuration and a beginning from its seed, then draws one weighted habit per
 * action, which feeds presses, time or trouble into the test bed and runs a few frames. At fixed
 * intervals the screen is drawn and the game has to find its way back to the fight. A fault is
 * passed on with the beginning and the number of the action. Random choices made here come from
 * one generator, so an added or dropped draw changes all that follows it.
 */
#include "stress/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <set>

#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "stress/Stage.h"
#include "stress/TestBed.h"
#include "stress/WayBack.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

constexpr int ActionsBetweenWaysBack = 200;
constexpr int ActionsBetweenDrawings = 10;
constexpr std::array Languages{"en", "fr", "de", "it", "pt", "ru", "es", "ja"};
constexpr std::array Typed{"a", " ", "Grüße, мир 😀", "<size=900%>{0}&=%", "\n", "\xFF\xC0"};
// Values that stand twice are drawn twice as often.
constexpr std::array FrameLengths{1.0 / 144.0, 1.0 / 60.0, 1.0 / 60.0, 1.0 / 30.0, 0.1, 0.1};
// The clock is also set back now and then.
constexpr std::array Absences{0.0, 5.0, 100.0, 3600.0, 86'400.0, 4e7, -7200.0};

class Monkey {
public:
    Monkey(const Stage& stage, std::uint64_t seed, bool trace)
        : _random(seed), _game(_folder.Path(), seed), _trace(trace) {
        SetScene(stage, seed);
    }

    std::string Play(int actions) {
        _game.Start();
        for (int action = 1; action <= actions; ++action) {
            try {
                Act();
                Inspect(actions - action);
            } catch (const Fault& fault) {
                throw Fault(fmt::format("{}, action {}: {}", _origin, action, fault.what()));
            }
        }
        return fmt::format("{} to level {}, {} controls pressed, {} starts", _origin, Saved().level, _pressed.size(),
                           _starts);
    }

private:
    struct Habit {
        std::size_t weight;
        const char* name;
        void (Monkey::*act)();
    };

    // Consecutive seeds take turns, so that even a few visits have every kind of beginning.
    void SetScene(const Stage& stage, std::uint64_t seed) {
        Json config = OneIn(2) ? stage.Document() : stage.BriskDocument();
        _game.device.language = Any(Languages);
        // Seed 4 is a new player and seed 5 the scripted opening. Seed 6 starts anywhere from
        // level 0 up, and seed 7 within the last few levels.
        if (seed % 4 == 0) {
            _origin = "a new player";
        } else if (seed % 4 == 1) {
            _origin = "the scripted opening";
            Stage::ScriptOpening(config);
        } else {
            const int level = _random.Between(seed % 4 == 2 ? 0 : stage.LastLevel() - 3, stage.LastLevel());
            _origin = fmt::format("level {}", level);
            _game.WriteSave(stage.PlayerAt(level, _random));
        }
        // Handed over last, because the scripted opening changes the document.
        _game.outside.builtInConfig = config.dump();
    }

    void Act() {
        // The weights add up to 2000, so a control is tapped in 55 of 100 actions and the game is
        // restarted in 3 of 2000.
        static constexpr std::array<Habit, 14> Habits{{{1100, "tap a control", &Monkey::TapControl},
                                                       {340, "tap the fight", &Monkey::TapFight},
                                                       {130, "tap anywhere", &Monkey::TapAnywhere},
                                                       {100, "two fingers", &Monkey::UseTwoFingers},
                                                       {50, "hold", &Monkey::Hold},
                                                       {30, "rest or lift a finger", &Monkey::RestFinger},
                                                       {80, "drag", &Monkey::Drag},
                                                       {20, "turn the wheel", &Monkey::TurnWheel},
                                                       {30, "type", &Monkey::Type},
                                                       {80, "wait", &Monkey::Wait},
                                                       {22, "go away", &Monkey::GoAway},
                                                       {6, "sleep", &Monkey::Sleep},
                                                       {9, "upset the services", &Monkey::UpsetServices},
                                                       {3, "restart", &Monkey::Restart}}};
        std::size_t total = 0;
        for (const Habit& habit : Habits) {
            total += habit.weight;
        }
        auto habit = Habits.begin();
        // Walks through the weights until the draw falls within one. A draw of 1500 leaves 400
        // after the first habit and 60 after the second, which is below 130, so the monkey taps
        // anywhere.
        for (std::size_t draw = _random.Index(total); draw >= habit->weight; ++habit) {
            draw -= habit->weight;
        }
        Trace(habit->name);
        (this->*habit->act)();
    }

    // Counting down makes the last action one that ends in the fight.
    void Inspect(int actionsLeft) {
        // Both intervals divide 0, so the last action is followed by a drawing and a way back.
        // With 500 actions, the way back is looked for after 100, 300 and 500.
        if (actionsLeft % ActionsBetweenDrawings == 0) {
            TestBed::Draw();
        }
        if (actionsLeft % ActionsBetweenWaysBack == 0) {
            Trace("find the way back");
            // A finger that is still down would otherwise be part of the way back.
            LiftRestingFinger();
            FindWayBack(_game, _random);
        }
        _game.Check();
        CheckBalances();
    }

    static void CheckBalances() {
        // After a restart that was not waited for, there may be no save to look at yet.
        if (!DataManager::Instance) {
            return;
        }
        const SaveData& save = Saved();
        for (const auto& [name, amount] : {std::pair{"coins", save.softAmount},
                                           {"skipits", save.hardAmount},
                                           {"gems", save.gemsAmount},
                                           {"prestige points", save.prestigeAmount},
                                           {"prestige points to claim", save.prestigeAmountToClaim}}) {
            // NaN is not below zero by comparison, so it needs the test for finite numbers.
            if (!std::isfinite(amount) || amount < 0.0) {
                throw Fault(fmt::format("The player has {} {}", amount, name));
            }
        }
    }

    void TapControl() { Tap(SomeControl()); }
    void TapFight() { Tap(TestBed::OpenGround); }
    void TapAnywhere() { Tap(Anywhere()); }

    // The press and the release may come in one frame.
    void Tap(Vec2 position) {
        const int pointer = SomePointer();
        GetInput().Press(pointer, position);
        RunFrames(0, 1);
        GetInput().Release(pointer, position);
        RunFrames(1, 3);
    }

    void UseTwoFingers() {
        // Both places are chosen before the first finger goes down, so the first press may already
        // have changed what lies under the second.
        const std::array places{SomeControl(), OneIn(4) ? TestBed::OpenGround : SomeControl()};
        for (const int finger : {0, 1}) {
            GetInput().Press(finger, places.at(static_cast<std::size_t>(finger)));
            RunFrames(0, 1);
        }
        // Either finger may be the first to leave.
        for (const int finger : OneIn(2) ? std::array{0, 1} : std::array{1, 0}) {
            GetInput().Release(finger, places.at(static_cast<std::size_t>(finger)));
            RunFrames(0, 1);
        }
        RunFrames(1, 2);
    }

    void Hold() {
        _game.PointerDown(SomeControl());
        _game.Pass(_random.Between(0.2F, 2.0F));
        _game.PointerUp();
    }

    // This finger stays down through the actions that follow.
    void RestFinger() {
        // Works as a switch: a finger that rests is lifted, and only when there was none does a
        // new one go down.
        if (!LiftRestingFinger()) {
            _resting = SomeControl();
            GetInput().Press(RestingFinger, *_resting);
        }
        RunFrames(1, 1);
    }

    bool LiftRestingFinger() {
        if (_resting) {
            GetInput().Release(RestingFinger, *_resting);
        }
        // Empties the optional and tells whether a finger was down, so a second call has nothing
        // to release.
        return std::exchange(_resting, std::nullopt).has_value();
    }

    void Drag() {
        const int pointer = SomePointer();
        const Vec2 from = OneIn(2) ? SomeControl() : Anywhere();
        const Vec2 to = Anywhere();
        GetInput().Press(pointer, from);
        // Moves in three steps, at 30%, 70% and the full distance. Several of them may fall into
        // one frame.
        for (const float share : {0.3F, 0.7F, 1.0F}) {
            GetInput().Move(pointer, glm::mix(from, to, share));
            RunFrames(0, 1);
        }
        GetInput().Release(pointer, to);
        RunFrames(1, 2);
    }

    void TurnWheel() {
        const Vec2 position = Anywhere();
        GetInput().Wheel(position, _random.Between(-20.0F, 20.0F));
        RunFrames(1, 2);
    }

    void Type() {
        GetInput().Type(Any(Typed));
        if (OneIn(2)) {
            // Of all typing, one time in six ends with Enter and one in three with Backspace.
            GetInput().PressKey(OneIn(3) ? Key::Enter : Key::Backspace);
        }
        RunFrames(1, 1);
    }

    // One wait in 40 is a long one, of 10 to 60 seconds.
    void Wait() { _game.Pass(OneIn(40) ? _random.Between(10.0F, 60.0F) : _random.Between(0.1F, 2.0F)); }

    void GoAway() {
        _game.SetMinimised(true);
        RunFrames(0, 2);
        // The clock jumps while the game is minimised, so the whole absence shows at once when it
        // comes back.
        _game.device.secondsPassed += Any(Absences);
        _game.SetMinimised(false);
        RunFrames(0, 1);
    }

    // The machine sleeps without warning: the game only hears that it has woken.
    void Sleep() {
        _game.device.secondsPassed += Any(Absences);
        Engine::Current().Resume(PauseReason::Asleep);
    }

    void UpsetServices() {
        // Each setting is drawn anew, so this can also put right what an earlier call upset.
        _game.outside.noAds = OneIn(5);
        _game.outside.adFailsToDisplay = OneIn(5);
        _game.outside.signInFails = OneIn(5);
        _game.outside.adRevenue = OneIn(2) ? 0.01 : 0.0;
    }

    // Half of the time the monkey does not wait for the title to go.
    void Restart() {
        // Otherwise the game is killed without a chance to quit in order, and has to come back
        // from what it had saved by then.
        if (OneIn(2)) {
            _game.Quit();
        }
        _game.Kill();
        _game.Away(Any(Absences));
        ++_starts;
        if (OneIn(2)) {
            _game.BeginStart();
        } else {
            _game.Start();
        }
    }

    // A reset is mostly passed over, or no player would last.
    Vec2 SomeControl() {
        const std::vector<TestBed::Control> controls = TestBed::ControlsInReach();
        // Also keeps Any from being called with an empty list.
        if (controls.empty()) {
            return TestBed::OpenGround;
        }
        const TestBed::Control& control = Any(controls);
        if (IsReset(control) && !OneIn(5)) {
            return TestBed::OpenGround;
        }
        Trace("    " + control.path);
        // A set, so the summary counts different controls and not presses.
        _pressed.insert(control.path);
        return control.position;
    }

    // Also a little beyond the canvas, where a window has its bars.
    Vec2 Anywhere() { return CanvasSize * Vec2{_random.Between(-0.05F, 1.05F), _random.Between(-0.05F, 1.05F)}; }
    int SomePointer() { return OneIn(2) ? Input::Mouse : 0; }
    bool OneIn(std::size_t count) { return _random.Index(count) == 0; }

    // The list must not be empty. The result refers into the list, which therefore has to outlive
    // it.
    template <class List>
    const typename List::value_type& Any(const List& list) {
        return list[_random.Index(list.size())];
    }

    void RunFrames(int fewest, int most) {
        // May run no frame at all when `fewest` is 0. Each frame draws its own length, so a smooth
        // frame can be followed by a slow one.
        for (int frames = _random.Between(fewest, most); frames > 0; --frames) {
            _game.RunFrame(Any(FrameLengths));
        }
    }

    void Trace(std::string_view line) const {
        if (_trace) {
            fmt::print(stderr, "{:.2f} {}\n", _game.device.secondsPassed, line);
        }
    }

    static Input& GetInput() { return Engine::Current().GetInput(); }

    // Not 0 or 1, which the two-finger habit uses, so that habit can run while this finger rests.
    static constexpr int RestingFinger = 2;

    Random _random;
    TemporaryFolder _folder;
    // Declared after the folder that it plays in, so it is built later and destroyed earlier.
    TestBed _game;
    bool _trace;
    std::string _origin;
    std::optional<Vec2> _resting;
    std::set<std::string> _pressed;
    int _starts = 1;
};

}  // namespace

std::vector<Trial> MonkeyTrials(const Stage& stage, std::uint64_t firstSeed, int visits, int actionsEach, bool trace) {
    std::vector<Trial> trials;
    for (std::uint64_t seed = firstSeed; std::ssize(trials) < visits; ++seed) {
        // The monkey is built inside the closure, so a visit's game is set up when its trial runs
        // and not while the list is made. The stage is held by reference and must outlive the
        // trials.
        trials.push_back(
            {fmt::format("seed {}", seed), [=, &stage] { return Monkey(stage, seed, trace).Play(actionsEach); }});
    }
    return trials;
}

}  // namespace scrapline
