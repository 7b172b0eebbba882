#pragma once

#include <memory>
#include <string>

#include "platform/engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace scrapline {

// A resizable window in the canvas's shape, opened as large as fits the screen. It starts SDL and shuts it down.
class Window {
public:
    // Throws when there is no display.
    explicit Window(const std::string& title);

    // It starts hidden, so that a start that fails does not flash a window.
    void Show();
    // A picture that cannot be read is logged.
    void SetIcon(const std::string& pngPath);

    [[nodiscard]] SDL_Renderer* Renderer() const { return _renderer.get(); }
    // In the units of pointer events, which on a dense screen are not pixels.
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] bool IsMinimised() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
};

}  // namespace scrapline
