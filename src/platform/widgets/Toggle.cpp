/*
 * Keeps an on or off state and, within a group, switches the other toggles off before reporting
 * its own change. A click on a grouped toggle that is on leaves it on and reports again.
 */
#include "platform/widgets/Toggle.h"

namespace scrapline {

void Toggle::SetOn(bool on) {
    // The state is stored before anything is told, so listeners read the new value.
    if (std::exchange(_on, on) == on) {
        return;
    }
    if (on && _group) {
        for (const Handle<Toggle>& other : _group->_toggles) {
            if (other && other.Get() != this) {
                // Passing false skips the group step, so this goes no deeper.
                other->SetOn(false);
            }
        }
    }
    Report();
}

void Toggle::AddListener(Component& owner, Listener listener) {
    _listeners.Add(owner, std::move(listener));
}

void Toggle::RemoveListeners(const Component& owner) {
    _listeners.Remove(owner);
}

void Toggle::OnClick() {
    if (_on && _group) {
        Report();
    } else {
        SetOn(!_on);
    }
}

void Toggle::Report() {
    Run(onStateChanged);
    _listeners.Tell(_on);
}

void ToggleGroup::Add(Toggle& toggle) {
    _toggles.emplace_back(toggle);
    toggle._group = *this;
}

}  // namespace scrapline
