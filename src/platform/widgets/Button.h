#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/PointerTarget.h"

namespace scrapline {

// A control that is pressed. It has no look of its own: whoever builds it redraws it in `onStateChanged`.
class Button : public PointerTarget {
public:
    [[nodiscard]] bool IsControl() const override { return true; }
    [[nodiscard]] bool IsInteractable() const override { return _interactable; }
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    void SetInteractable(bool interactable);

    Action onClick;
    Action onPress;
    Action onRelease;
    // After it is pressed or released, or becomes or stops being interactable.
    Action onStateChanged;

private:
    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;

    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace scrapline
