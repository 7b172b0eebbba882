#include "platform/widgets/Toggle.h"

namespace scrapline {

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on) {
        return;
    }
    if (on && _group) {
        for (const Handle<Toggle>& other : _group->_toggles) {
            if (other && other.Get() != this) {
                other->SetOn(false);
            }
        }
    }
    Report();
}

void Toggle::AddListener(Component& owner, Listener listener) {
    _subscriptions.push_back({owner, std::move(listener)});
}

void Toggle::RemoveListeners(const Component& owner) {
    std::erase_if(_subscriptions, [&](const Subscription& subscription) { return subscription.owner.Get() == &owner; });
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
    for (const Subscription& subscription : std::vector(_subscriptions)) {
        if (subscription.owner) {
            subscription.listener(_on);
        }
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    _toggles.emplace_back(toggle);
    toggle._group = *this;
}

}  // namespace scrapline
