#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/Geometry.h"

union SDL_Event;

namespace scrapline {

class Input;
class Window;

// Turns the window's mouse, touch and keyboard events into the engine's, in canvas pixels.
class WindowInput {
public:
    WindowInput(const Window& window, Input& input) : _window(window), _input(input) {}

    void Handle(const SDL_Event& event);

    // Asks the system for text only while a control has the keyboard, so no on-screen keyboard shows at other times.
    void FollowFocus() const;

private:
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    // The bars beside the picture are no part of the game: a press there touches nothing, and what it does after is
    // ignored with it.
    [[nodiscard]] bool IsOnPicture(Vec2 inWindow) const;
    [[nodiscard]] Vec2 ToCanvas(Vec2 inWindow) const;

    const Window& _window;
    Input& _input;
    // The system's ids of the fingers that are down, by the engine's finger number.
    std::map<int, std::int64_t> _fingers;
};

}  // namespace scrapline
