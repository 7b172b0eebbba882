/*
 * Runs the game under control of a trial and watches its log. The constructor puts a listener in
 * place of the current one; it notes the first error that is not allowed, and `Check` throws it
 * later, outside the logging call. Starting ends any running game and launches a new one on the
 * same data folder, so a trial can write a save, start, play and start again.
 */
#include "stress/TestBed.h"

#include <algorithm>
#include <fstream>

#include "data/Config.h"
#include "data/SaveCodec.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Time.h"
#include "platform/services/Painter.h"
#include "stress/Trial.h"

namespace scrapline {
namespace {

class BlindPainter final : public Painter {
    void DrawMesh(const Sprite&, const Mesh&, const DrawState&) override {}
    void DrawGlyph(char32_t, Vec2, float, float, const DrawState&) override {}
};

const PointerTarget* EnabledControlOn(const SceneObject& object, const DrawState& state) {
    const auto* target = state.locked ? nullptr : object.Find<PointerTarget>();
    return target != nullptr && target->IsControl() && target->IsInteractable() ? target : nullptr;
}

}  // namespace

// The listener holds `this`, so the test bed must stay where it was built. Nested ones must end in
// reverse order, since each puts back the listener it found.
TestBed::TestBed(std::string dataFolder, std::uint64_t seed)
    : _launch{.dataFolder = std::move(dataFolder), .backendUrl = "", .seed = seed},
      _previousListener(Log::Redirect([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) {
              TakeError(line);
          }
      })) {
    device.language = "en";
    device.start = StartTime;
}

// The game uses the members, so it must end before they do.
TestBed::~TestBed() {
    Kill();
    // Comes after the game has ended, so that what it logs on the way out still goes to this
    // listener.
    Log::Redirect(std::move(_previousListener));
}

void TestBed::WriteSave(const SaveData& save) const {
    // The file is closed at the end of the statement, so a start that follows reads it whole.
    std::ofstream(_launch.dataFolder + '/' + Config::savedata_file, std::ios::binary) << EncodeSave(save);
}

void TestBed::BeginStart() {
    Kill();
    // Every start gets the next seed, so a restart differs from the first run and yet can be
    // repeated: from seed 0 the launches use 1, 2 and so on.
    _launch.seed = _launch.seed.value_or(0) + 1;
    Launch({.launch = _launch, .substitute = std::bind_front(&Outside::Wrap, &outside)});
}

void TestBed::Start() {
    BeginStart();
    const bool loaded = AwaitGameScene();
    Step(SettleFrames);
    // Comes before the test of `loaded`, so that a logged error is reported rather than the mere
    // failure to load.
    Check();
    if (!loaded) {
        throw Fault("The game does not get past its title");
    }
}

void TestBed::Pass(double seconds) {
    // Two and a half longest steps become two full frames and a half one. Even zero seconds run
    // one frame.
    for (; seconds > Time::LongestStep; seconds -= Time::LongestStep) {
        RunFrame(Time::LongestStep);
    }
    RunFrame(seconds);
}

void TestBed::Draw() {
    BlindPainter painter;
    Engine::Current().Draw(painter);
}

std::vector<TestBed::Control> TestBed::ControlsInReach() {
    std::vector<Control> controls;
    const Visitor collect = [&controls](SceneObject& object, const DrawState& state) {
        if (const PointerTarget* control = EnabledControlOn(object, state)) {
            const Rect shown = state.transform.Apply(object.LocalRect()).Intersection(state.clip);
            // Only the centre of the visible part is tested, so a control covered there is left
            // out even if its edge shows.
            if (!shown.IsEmpty() && Input::HitTest(shown.Centre()).target == control) {
                controls.push_back({object.Path(), shown.Centre()});
            }
        }
    };
    VisitVisible(Engine::Current().Scene(), collect);
    VisitVisible(Engine::Current().Overlay(), collect);
    return controls;
}

void TestBed::Check() const {
    // The error is never cleared, so every later check throws it again.
    if (!_firstError.empty()) {
        throw Fault("An error was logged: " + _firstError);
    }
}

void TestBed::TakeError(std::string_view line) {
    const auto isIn = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // An empty text among the allowed ones would match every line.
    if (std::ranges::any_of(allowedErrors, isIn)) {
        ++allowedErrorCount;
    } else if (_firstError.empty()) {
        _firstError = line;
    }
}

}  // namespace scrapline
