#pragma once

#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Listeners.h"

namespace scrapline {

class ToggleGroup;

// A switch, or with a group a tab. It reports every change, by code or by the player, and also a press on the tab
// that is already selected.
class Toggle : public Button {
public:
    using Listener = Listeners<bool>::Listener;

    explicit Toggle(bool on = false) : _on(on) {}

    [[nodiscard]] bool IsOn() const { return _on; }
    void SetOn(bool on);

    // Listeners run in the order in which they were added, for as long as their owner exists.
    void AddListener(Component& owner, Listener listener);
    void RemoveListeners(const Component& owner);

private:
    friend class ToggleGroup;

    void OnClick() override;
    void Report();

    Listeners<bool> _listeners;
    Handle<ToggleGroup> _group;
    bool _on;
};

// Tabs: switching one on switches the others off first.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace scrapline
