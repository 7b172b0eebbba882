#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

enum class Key { Backspace, Enter };

// Makes its object's rectangle part of the user interface: a press there goes no further down. By itself it only
// stops presses, as a dialog's shade does; controls override what they answer to.
class PointerTarget : public Component {
public:
    // Whether this is something the player operates, and whether it would answer now.
    [[nodiscard]] virtual bool IsControl() const { return false; }
    [[nodiscard]] virtual bool IsInteractable() const { return false; }

private:
    friend class Input;

    virtual void OnPress() {}
    // Follows every press, even when the control has been hidden meanwhile.
    virtual void OnRelease() {}
    // Follows the release when the pointer is still on the control and no drag took the press away.
    virtual void OnClick() {}

    // Drags and the wheel go to the nearest target at or above the pressed one that scrolls.
    [[nodiscard]] virtual bool Scrolls() const { return false; }
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 /*pixels*/) {}
    virtual void OnLetGo() {}
    virtual void OnWheel(float /*notchesUp*/) {}

    // These go to the target that has the keyboard.
    virtual void OnText(std::string_view /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
};

}  // namespace scrapline
