#include "platform/desktop/window/WindowedApp.h"

#include <SDL.h>

#include <csignal>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/audio/SdlAudio.h"
#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/desktop/window/FrameClock.h"
#include "platform/desktop/window/Window.h"
#include "platform/desktop/window/WindowInput.h"
#include "platform/engine/Engine.h"

namespace scrapline {
namespace {

constexpr int DefaultFramesPerSecond = 30;
constexpr int HeadStartFrames = 12;
// How long a minimised window sleeps unless an event wakes it, with and without a web request under way.
constexpr int BusyNapMilliseconds = 50;
constexpr int IdleNapMilliseconds = 10'000;

// SDL turns SIGINT and SIGTERM into a quit event, but only if it finds them unhandled, and a shell starts a background
// job with SIGINT ignored.
void PrepareSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGPIPE, SIG_IGN);
}

class MainLoop {
public:
    explicit MainLoop(const WindowedApp& app)
        : _window(app.title),
          _audio(app.host.assetFolder),
          _graphics(app.host.assetFolder),
          _host(app.host, _device, _audio, _graphics),
          _engine(_host.GetEngine()),
          _input(_window, _engine.GetInput()) {
        _window.SetIcon(app.iconPath);
        app.start(_engine);
        RunHeadStart();
        _window.Show();
    }

    void Run() {
        for (PumpEvents(); !_quitRequested; PumpEvents()) {
            FollowPauses();
            if (_minimised) {
                const bool busy = _host.PollRequests(_clock.Tick());
                SDL_WaitEventTimeout(nullptr, busy ? BusyNapMilliseconds : IdleNapMilliseconds);
            } else {
                RunFrame();
            }
        }
        _host.Quit();
    }

private:
    // Starting up is a chain of steps that take a frame each and next to no time, so they are neither drawn nor paced.
    void RunHeadStart() {
        for (int frame = 0; frame < HeadStartFrames; ++frame) {
            _host.RunFrame(1.0 / DefaultFramesPerSecond);
        }
        _clock.Tick();
    }

    void PumpEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) {
                _quitRequested = true;
            } else if (event.type == SDL_RENDER_DEVICE_RESET) {
                _graphics.ReleaseRenderer();
            } else if (!_window.IsMinimised()) {
                _input.Handle(event);
            }
        }
    }

    void FollowPauses() {
        // Sleep is only noticed afterwards, when a pause would come too late: it would save the time of waking as
        // the time of leaving.
        if (_clock.HasSlept()) {
            _engine.Resume(PauseReason::Asleep);
        }
        if (_window.IsMinimised() != _minimised) {
            _minimised = !_minimised;
            _audio.SetSuspended(_minimised);
            _host.SetMinimised(_minimised);
            // The last nap is no part of the next frame.
            _clock.Tick();
        }
    }

    void RunFrame() {
        _host.RunFrame(_clock.Tick());
        _input.FollowFocus();
        _graphics.DrawFrame(_engine, _window.Renderer());
        SDL_RenderPresent(_window.Renderer());
        _clock.WaitForNextFrame(_engine.targetFrameRate > 0 ? _engine.targetFrameRate : DefaultFramesPerSecond);
    }

    DesktopDevice _device;
    Window _window;
    SdlAudio _audio;
    DesktopGraphics _graphics;
    Host _host;
    Engine& _engine;
    WindowInput _input;
    FrameClock _clock;
    bool _minimised = false;
    bool _quitRequested = false;
};

}  // namespace

void RunInWindow(const WindowedApp& app) {
    PrepareSignals();
    MainLoop(app).Run();
}

}  // namespace scrapline
