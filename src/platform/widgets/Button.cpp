/*
 * Stores a button's new state before running any action, so that `onStateChanged` sees it, ahead
 * of `onPress` or `onRelease`.
 */
#include "platform/widgets/Button.h"

namespace scrapline {

void Button::SetInteractable(bool interactable) {
    // Setting the same value again runs nothing.
    if (std::exchange(_interactable, interactable) != interactable) {
        Run(onStateChanged);
    }
}

void Button::OnPress() {
    _pressed = true;
    Run(onStateChanged);
    Run(onPress);
}

void Button::OnRelease() {
    _pressed = false;
    Run(onStateChanged);
    Run(onRelease);
}

void Button::OnClick() {
    Run(onClick);
}

}  // namespace scrapline
