/*
 * Turns SDL's mouse, touch and key events into calls on the engine's input, with positions moved
 * from the window to the canvas. Presses count only on the letterboxed picture, while moves and
 * releases are passed on from the bars too. FollowFocus has to be called again whenever the focus
 * may have changed, because SDL sends typed text only while text input is on.
 */
#include "platform/desktop/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/desktop/window/Window.h"
#include "platform/engine/Input.h"

namespace scrapline {

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && IsOnPicture({event.button.x, event.button.y})) {
                _input.Press(Input::Mouse, ToCanvas({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Not limited to the picture, or a press dragged on to the bars would never end.
            if (event.button.button == SDL_BUTTON_LEFT) {
                _input.Release(Input::Mouse, ToCanvas({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEMOTION:
            _input.Move(Input::Mouse, ToCanvas({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            _input.Wheel(ToCanvas({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Window turns off the mouse events that SDL makes from touches, so a finger does not
            // press twice.
            HandleFinger(event);
            break;
        case SDL_TEXTINPUT:
            _input.Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        default:
            break;
    }
}

void WindowInput::FollowFocus() const {
    const bool wanted = _input.Focused() != nullptr;
    // Acts only on a change, so it can be called over and over.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers are not on the window.
    if (const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // SDL gives a finger's place as a share of the window, from 0 to 1.
    const Vec2 inWindow = Vec2(touch.x, touch.y) * _window.Size();
    const Vec2 position = ToCanvas(inWindow);
    if (event.type == SDL_FINGERDOWN) {
        if (!IsOnPicture(inWindow)) {
            return;
        }
        int number = 0;
        // Takes the lowest free number: with 0 and 1 down, lifting 0 gives the next finger 0
        // again.
        while (!_fingers.try_emplace(number, touch.fingerId).second) {
            ++number;
        }
        _input.Press(number, position);
        return;
    }
    const auto finger = std::ranges::find_if(_fingers, [&](const auto& down) { return down.second == touch.fingerId; });
    // A finger that went down on the bars was given no number, so its moves and its release end
    // here.
    if (finger == _fingers.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        _input.Move(finger->first, position);
    } else {
        _input.Release(finger->first, position);
        _fingers.erase(finger);
    }
}

void WindowInput::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) {
        _input.PressKey(Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        _input.PressKey(Key::Enter);
    }
}

bool WindowInput::IsOnPicture(Vec2 inWindow) const {
    return DesktopGraphics::Letterbox(_window.Size()).Contains(inWindow);
}

Vec2 WindowInput::ToCanvas(Vec2 inWindow) const {
    const Rect canvas = DesktopGraphics::Letterbox(_window.Size());
    // If the picture starts at x 100 and is half the canvas's size, a window x of 150 becomes 100.
    // A point on the bars lands outside the canvas.
    return (inWindow - canvas.min) * CanvasSize / canvas.Size();
}

}  // namespace scrapline
