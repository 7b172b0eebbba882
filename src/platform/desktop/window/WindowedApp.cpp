#include "platform/desktop/window/WindowedApp.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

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
// How long a minimised window sleeps between two looks at its events, with and without a web request under way.
constexpr std::chrono::milliseconds BusyNap{20};
constexpr std::chrono::milliseconds IdleNap{100};

std::atomic<bool> quitRequested = false;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { quitRequested = true; });
    }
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
    }

    void Run() {
        for (PumpEvents(); !quitRequested; PumpEvents()) {
            FollowPauses();
            if (_minimised) {
                std::this_thread::sleep_for(_host.PollRequests(_clock.Tick()) ? BusyNap : IdleNap);
            } else {
                RunFrame();
            }
        }
        _host.Quit();
    }

private:
    void PumpEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) {
                quitRequested = true;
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
};

}  // namespace

void RunInWindow(const WindowedApp& app) {
    CatchSignals();
    MainLoop(app).Run();
}

}  // namespace scrapline
