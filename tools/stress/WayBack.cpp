#include "stress/WayBack.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/events/EventSubscriptions.h"
#include "core/popups/PopupManager.h"
#include "platform/engine/Engine.h"
#include "stress/Trial.h"

namespace scrapline {
namespace {

constexpr int MostAttempts = 150;
constexpr double SecondsBetweenAttempts = 0.3;
// Enough for a swing to reach its hit, and too few for an automatic one to pass for the tap's very often.
constexpr int FramesToLand = 4;

// Hears the blows that reach an enemy, also those that its shield stops.
class BlowWitness : public Component {
public:
    bool heard = false;

private:
    void OnEnable() override {
        _events.Listen(EventManagerEnum::DAMAGED_ENEMY, &BlowWitness::Hear);
        _events.Listen(EventManagerEnum::USELESS, &BlowWitness::Hear);
    }
    void OnDisable() override { _events.Clear(); }
    void Hear() { heard = true; }

    EventSubscriptions _events{this};
};

bool TapLandsBlow(TestBed& game) {
    SceneObject& object =
        Engine::Current().Overlay().Spawn("Witness", [](SceneObject& built) { built.Add<BlowWitness>(); });
    game.Tap(TestBed::OpenGround);
    game.Step(FramesToLand);
    const bool landed = object.Find<BlowWitness>()->heard;
    object.Destroy();
    return landed;
}

// A dialog without an exit, such as a reward or a step of the tutorial, wants one of its other controls. A cutscene
// wants a tap.
void PressWayOut(TestBed& game, Random& random) {
    std::vector<TestBed::Control> controls = TestBed::ControlsInReach();
    std::erase_if(controls, IsReset);
    if (const auto exit = std::ranges::find_if(controls.rbegin(), controls.rend(), IsExit); exit != controls.rend()) {
        game.Tap(exit->position);
    } else {
        game.Tap(controls.empty() ? TestBed::OpenGround : controls[random.Index(controls.size())].position);
    }
}

std::string DescribeScreen() {
    std::string description = "In reach:";
    for (const TestBed::Control& control : TestBed::ControlsInReach()) {
        description += ' ' + control.path;
    }
    const PointerTarget* cover = Input::HitTest(TestBed::OpenGround).target;
    return fmt::format("{}. Over the fight: {}", description, cover != nullptr ? cover->Object().Path() : "nothing");
}

template <std::size_t Count>
bool EndsWithAny(std::string_view path, const std::array<const char*, Count>& tails) {
    return std::ranges::any_of(tails, [path](const char* tail) { return path.ends_with(tail); });
}

}  // namespace

void FindWayBack(TestBed& game, Random& random) {
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        if (IsFightCovered()) {
            PressWayOut(game, random);
        } else if (TapLandsBlow(game)) {
            return;
        }
        game.Pass(SecondsBetweenAttempts);
        game.Check();
    }
    throw Fault("There is no way back to the fight. " + DescribeScreen());
}

bool IsFightCovered() {
    return Engine::Current().IsPaused() || (PopupManager::Instance && PopupManager::Instance->IsAnyPopupOpen()) ||
           Input::HitTest(TestBed::OpenGround).target != nullptr;
}

bool IsExit(const TestBed::Control& control) {
    return EndsWithAny(control.path,
                       std::array{"/Close", "/close", "/cancel", "/No", "PrestigeTreeDialog/Panel/Continue"});
}

bool IsReset(const TestBed::Control& control) {
    return EndsWithAny(control.path, std::array{"ConfirmationDialog/Panel/Yes", "SoftResetDialog/Panel/Restart"});
}

}  // namespace scrapline
