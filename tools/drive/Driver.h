#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/Launch.h"
#include "drive/Screen.h"
#include "drive/VirtualDevice.h"

namespace scrapline {

// Plays the game without a window, on a virtual clock, at 60 frames per second and as fast as the machine allows.
// Whatever it does goes through real pointer and keyboard input. What it cannot do throws DriveError.
class Driver : public Screen {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultLimit = 10.0;
    // The game's scene hears that the data is loaded a frame after it is built, and answers in the frame after that.
    static constexpr int SettleFrames = 3;

    struct Options {
        LaunchOptions launch;
        // Optional: see Host::Options.
        std::function<Services(const Services&)> substitute;
        // Optional: starts something else than the game.
        std::function<void(Engine&)> start;
    };

    // The device starts with the machine's language and time.
    Driver();
    ~Driver();

    // No frame has run when this returns.
    void Launch(const Options& options);
    void Quit();
    // Ends the game without telling it, as a crash would.
    void Kill();
    [[nodiscard]] bool IsRunning() const { return _running != nullptr; }

    void Step(int frames = 1);
    // One frame of another length, as on a slower or a faster device.
    void RunFrame(double seconds);
    void Wait(double seconds);
    // Says whether the condition came true within the limit, in seconds. It is asked before every frame.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit = DefaultLimit);
    // Says whether the game got past its title within the limit. It has not settled yet: see SettleFrames.
    [[nodiscard]] bool AwaitGameScene(double limit = DefaultLimit);
    // Pauses, moves the wall clock and resumes. While no game runs it only moves the clock.
    void Away(double seconds);
    void SetMinimised(bool minimised);

    // A tap takes three frames: the press, the release, and one for what the click has set off.
    void Tap(Vec2 position);
    void Tap(std::string_view name);
    void Hold(std::string_view name, double seconds);
    // The two halves of a hold, for looking at the game in between.
    void PointerDown(Vec2 position);
    void PointerUp();
    // Rests before letting go, so that what is dragged does not glide on.
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);

    // Drags the scroll view that holds the object until the object is in view.
    void ScrollTo(std::string_view name);
    // Does what a player would: waits for the control to come, scrolls to it if need be, and taps it.
    void Press(std::string_view name, double limit = DefaultLimit);

    void Shot(const std::string& pngPath);

    // It outlives the game, so its clock runs on through a restart.
    VirtualDevice device;
    // For how long of real time the virtual clock stands still for a new web request. After that it runs on, and
    // with it the request's time-out.
    std::chrono::milliseconds requestPatience = std::chrono::seconds(5);

private:
    struct Running;

    [[nodiscard]] Running& Current() const;

    std::unique_ptr<Running> _running;
    Vec2 _pointer{0.0F};
};

}  // namespace scrapline
