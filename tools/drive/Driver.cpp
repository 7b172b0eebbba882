/*
 * Plays a windowless game by stepping frames and feeding it pointer and keyboard input. The
 * gestures are built from a press and a release that each run frames, so the engine sees every
 * change before the next one. Scrolling and pressing by name work in a loop: they ask the screen
 * where the target is, act, and look again. A game has to be launched first, since whatever needs
 * one goes through a single accessor that throws when there is none.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "data/DataManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/audio/SilentAudio.h"
#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "scene/Game.h"

namespace scrapline {
namespace {

constexpr double FrameSeconds = 1.0 / Driver::FramesPerSecond;
constexpr int DragFrames = 10;
constexpr int RestFrames = 15;
constexpr int MostScrollDrags = 200;
// The longest drag, as a share of the scroll view, and the shortest that is sure not to count as a click.
constexpr float LongestDragShare = 0.4F;
constexpr float ShortestDrag = 30.0F;
constexpr float StillDistance = 2.0F;
constexpr double SettleSeconds = 0.5;

// Rounds to the nearest frame: 0.7 seconds are 42 frames, and 0.005 seconds are none.
int ToFrames(double seconds) {
    return ToInt(std::round(seconds * Driver::FramesPerSecond));
}

// Along one axis: the drag that brings a point towards the middle of a view, or none when it is well inside already.
float DragTowards(float point, float viewMin, float viewMax) {
    // In a view from 0 to 1000 the longest drag is 400. A point at 950 is 450 past the middle and
    // gives -400, while one at 850 is only 350 past it and gives 0. A view of 50 would allow just
    // 20, so the minimum of 30 applies.
    const float offset = (viewMin + viewMax) / 2.0F - point;
    const float longest = std::max((viewMax - viewMin) * LongestDragShare, ShortestDrag);
    return std::abs(offset) > longest ? std::copysign(longest, offset) : 0.0F;
}

}  // namespace

struct Driver::Running {
    Running(const Host::Options& options, Device& device)
        : audio(options.assetFolder), graphics(options.assetFolder), host(options, device, audio, graphics) {}

    // The order matters: the host is built with the audio and the graphics, and the input is taken
    // from the host. Destruction runs the other way, so the host goes before the two it was given.
    SilentAudio audio;
    DesktopGraphics graphics;
    Host host;
    Input& input = host.GetEngine().GetInput();
};

Driver::Driver() {
    device.language = DesktopDevice::SystemLanguage();
    device.start = DesktopDevice::SystemTime();
}

// Defaulted here, where Running is complete, because the unique_ptr has to be able to delete it.
Driver::~Driver() = default;

void Driver::Launch(const Options& options) {
    Host::Options hosting = PrepareLaunch(options.launch);
    hosting.substitute = options.substitute;
    _running = std::make_unique<Running>(hosting, device);
    (options.start ? options.start : StartGame)(_running->host.GetEngine());
}

void Driver::Quit() {
    Current().host.Quit();
    Kill();
}

void Driver::Kill() {
    _running.reset();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame(FrameSeconds);
    }
}

void Driver::RunFrame(double seconds) {
    Host& host = Current().host;
    // The clock moves first, so the frame already runs at its new time.
    device.secondsPassed += seconds;
    host.RunFrame(seconds);
    host.AwaitRequests(requestPatience);
}

void Driver::Wait(double seconds) {
    Step(ToFrames(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked once more than frames are run: a limit of 0.05 seconds allows 3
    // frames and 4 questions. With a limit of 0 it is still asked once.
    for (int framesLeft = ToFrames(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Driver::AwaitGameScene(double limit) {
    return WaitUntil([] { return Engine::Current().SceneName() == DataManager::GameSceneName; }, limit);
}

void Driver::Away(double seconds) {
    if (!IsRunning()) {
        device.secondsPassed += seconds;
        return;
    }
    // The clock jumps in one go while the game is minimised, so the time away is not played as
    // frames. The step at the end gives the game a frame after it resumes.
    SetMinimised(true);
    device.secondsPassed += seconds;
    SetMinimised(false);
    Step();
}

void Driver::SetMinimised(bool minimised) {
    Current().host.SetMinimised(minimised);
    Current().host.AwaitRequests(requestPatience);
}

void Driver::Tap(Vec2 position) {
    PointerDown(position);
    PointerUp();
}

void Driver::Tap(std::string_view name) {
    Tap(AimAt(name));
}

void Driver::Hold(std::string_view name, double seconds) {
    PointerDown(AimAt(name));
    // The press has already run one frame, so one second is 1 + 59 frames. Zero seconds give a
    // negative count, which runs nothing more.
    Step(ToFrames(seconds) - 1);
    PointerUp();
}

void Driver::PointerDown(Vec2 position) {
    // Kept so that the release happens wherever the pointer was last.
    _pointer = position;
    Current().input.Press(Input::Mouse, _pointer);
    Step();
}

void Driver::PointerUp() {
    Current().input.Release(Input::Mouse, _pointer);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    PointerDown(from);
    // Starts at 1 because the press has covered the starting point, and ends at 10/10, exactly on
    // the target. With the press, the rest and the release, a drag takes 1 + 10 + 15 + 2 = 28
    // frames.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _pointer = glm::mix(from, to, static_cast<float>(frame) / DragFrames);
        Current().input.Move(Input::Mouse, _pointer);
        Step();
    }
    Step(RestFrames);
    PointerUp();
}

void Driver::Type(const std::string& text) {
    if (Current().input.Focused() == nullptr) {
        throw DriveError("No text field has the keyboard");
    }
    Current().input.Type(text);
    Step();
}

void Driver::ScrollTo(std::string_view name) {
    std::optional<Vec2> before;
    for (int drags = 0; drags < MostScrollDrags; ++drags) {
        const std::optional<Placement> place = PlacementOf(name);
        // Something that nothing but the canvas clips is in no scroll view.
        if (!place || place->clip.Size() == CanvasSize) {
            break;
        }
        const Vec2 centre = place->bounds.Centre();
        const Rect& view = place->clip;
        // If the last drag moved the object by less than 2 pixels, the view has nothing further to
        // give, and more drags would only repeat that.
        const bool atTheEnd = before && glm::distance(*before, centre) < StillDistance;
        // Across the direction of scrolling, an object near the edge cannot be helped.
        const Vec2 drag{
            view.Contains({centre.x, view.Centre().y}) ? 0.0F : DragTowards(centre.x, view.min.x, view.max.x),
            DragTowards(centre.y, view.min.y, view.max.y)};
        if (atTheEnd || drag == Vec2(0.0F)) {
            break;
        }
        before = centre;
        // The content follows the pointer, so the drag has the direction in which the object
        // should move. It starts in the middle, where a drag of 0.4 of the view still ends inside
        // it.
        Drag(view.Centre(), view.Centre() + drag);
        Step(RestFrames);
    }
    static_cast<void>(CentreOf(name));  // throws if it is still missing or out of view
}

void Driver::Press(std::string_view name, double limit) {
    // A target that is merely scrolled away will not become pressable by waiting, so this ends the
    // wait early and leaves the rest to ScrollTo.
    const auto isClipped = [name] {
        const std::optional<Placement> place = PlacementOf(name);
        return place && place->clip.Size() != CanvasSize && !place->clip.Contains(place->bounds.Centre());
    };
    const auto canPress = [name] { return CanPress(name); };
    const bool came = WaitUntil([&] { return canPress() || isClipped(); }, limit);
    if (came && !canPress()) {
        // A dialog that is still opening would move under the drag.
        Wait(SettleSeconds);
        ScrollTo(name);
    }
    // A control that is sliding or growing could slip away between the press and the release.
    std::optional<Vec2> before;
    // Asked once a frame, it needs two successive frames in which the target can be pressed and
    // has hardly moved. The exchange also stores the empty value, so a frame in which it cannot be
    // pressed starts the comparison afresh.
    const auto isSteady = [&] {
        const auto now = canPress() ? std::optional(CentreOf(name)) : std::nullopt;
        const auto last = std::exchange(before, now);
        return now && last && glm::distance(*now, *last) < StillDistance;
    };
    // The limit holds for each of the two waits separately, so a press may take longer than one
    // limit in total.
    if (!came || !WaitUntil(isSteady, limit)) {
        static_cast<void>(AimAt(name));  // throws, naming the cover, if something is over it
        throw DriveError(fmt::format("\"{}\" cannot be pressed", name));
    }
    Tap(name);
}

void Driver::Shot(const std::string& pngPath) {
    Current().graphics.SaveFrame(Current().host.GetEngine(), pngPath);
}

Driver::Running& Driver::Current() const {
    if (!_running) {
        throw DriveError("The game is not running");
    }
    return *_running;
}

}  // namespace scrapline
