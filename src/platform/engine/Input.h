#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/PointerTarget.h"

namespace scrapline {

// Takes the device's pointer and keyboard events, hands them to the controls at the start of the next frame, and keeps
// that frame's state for components to read. Positions are canvas pixels.
class Input {
public:
    // The left mouse button. Fingers are numbered from 0.
    static constexpr int Mouse = -1;

    struct Touch {
        int finger = 0;
        bool began = false;   // in this frame
        bool overUI = false;  // where it began
    };

    struct Hit {
        PointerTarget* target = nullptr;
        bool locked = false;
    };

    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    void Wheel(Vec2 position, float notchesUp);
    void Type(std::string utf8);
    void PressKey(Key key);
    // Lets go of everything that is held, without a click.
    void ReleaseAll();

    // The fingers on the screen in this frame, oldest first.
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }
    [[nodiscard]] bool MouseWentDown() const { return _mouseWentDown; }
    // Whether this frame's mouse press landed on the interface, as it stood before the press had any effect.
    [[nodiscard]] bool IsMouseOverUI() const { return _mouseOverUI; }
    // Whether a control is hearing its click at this moment: whatever that opens, the player has asked for.
    [[nodiscard]] bool IsDeliveringClick() const { return _deliveringClick; }

    // The topmost target at a point.
    [[nodiscard]] static Hit HitTest(Vec2 position);

    void Focus(Handle<PointerTarget> target) { _focus = std::move(target); }
    // The target that has the keyboard, if it is on screen.
    [[nodiscard]] PointerTarget* Focused() const;

private:
    friend class Engine;

    struct PointerEvent {
        enum class Kind { Press, Move, Release } kind;
        int pointer;
        Vec2 position;
    };
    struct WheelEvent {
        Vec2 position;
        float notchesUp;
    };
    using Event = std::variant<PointerEvent, WheelEvent, std::string, Key>;

    struct Contact {
        int pointer = 0;
        Vec2 start{0.0F};
        Vec2 last{0.0F};
        Handle<PointerTarget> pressed;
        Handle<PointerTarget> scroller;
        bool dragging = false;
    };

    void Dispatch();
    bool Deliver(const PointerEvent& event);
    bool Deliver(const WheelEvent& event);
    bool Deliver(const std::string& text);
    bool Deliver(Key key);
    void Begin(int pointer, Vec2 position);
    static void Drag(Contact& contact, Vec2 position);
    bool End(const Contact& contact, bool mayClick);
    [[nodiscard]] static PointerTarget* ScrollerOf(const Hit& hit);

    std::deque<Event> _events;
    std::vector<Contact> _contacts;
    std::vector<Touch> _touches;
    Handle<PointerTarget> _focus;
    bool _mouseWentDown = false;
    bool _mouseOverUI = false;
    bool _deliveringClick = false;
};

}  // namespace scrapline
