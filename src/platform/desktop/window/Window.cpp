#include "platform/desktop/window/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/graphics/PictureFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

// Leaves room for the title bar.
constexpr float ShareOfScreen = 0.9F;
constexpr float SmallestScale = 0.25F;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

[[noreturn]] void FailToOpen(const std::string& reason) {
    throw std::runtime_error("Cannot open a window: " + reason);
}

template <class T>
T* Checked(T* created) {
    if (created == nullptr) {
        FailToOpen(SDL_GetError());
    }
    return created;
}

// A software driver takes megabytes from the heap for each frame, and handing them back to the system every time would
// cost more than the drawing does. Large pictures do go back, or they would leave holes that only grow.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * mebibyte);
    mallopt(M_MMAP_THRESHOLD, 2 * mebibyte);
#endif
}

SDL_Window* OpenWindow(const std::string& title) {
    float scale = 1.0F;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        const Vec2 fit = Vec2(screen.w, screen.h) * ShareOfScreen / CanvasSize;
        scale = std::clamp(std::min(fit.x, fit.y), SmallestScale, 1.0F);
    }
    const Vec2 size = CanvasSize * scale;
    SDL_Window* window =
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                                 ToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    SDL_SetWindowMinimumSize(window, ToInt(CanvasSize.x * SmallestScale), ToInt(CanvasSize.y * SmallestScale));
    return window;
}

}  // namespace

Window::Video::Video() {
    KeepFreedMemory();
    // Left to itself, SDL would settle for a driver that shows nothing, and the game would run unseen.
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            FailToOpen("there is no display");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        FailToOpen(std::string("no display answers (") + SDL_GetError() + ")");
    }
    // Nothing needs a depth buffer, and a software driver skips what gets covered up only when there is none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : _window(OpenWindow(title), SDL_DestroyWindow),
      _renderer(Checked(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC)), SDL_DestroyRenderer) {}

void Window::Show() {
    SDL_ShowWindow(_window.get());
}

void Window::SetIcon(const std::string& pngPath) try {
    Bitmap picture = PictureFile::Load(pngPath);
    picture.Unpremultiply();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels().data(), picture.Size().x, picture.Size().y,
                                                           32, picture.Pitch(), SDL_PIXELFORMAT_BGRA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {width, height};
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace scrapline
