/*
 * Drives a component through its callbacks. `FollowActivation` weighs the component's own switch
 * against the state of its object and reports only changes, and the callbacks run under `Guard`,
 * so one that throws is logged and the rest go on.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"

namespace scrapline {

Requirement::Requirement(Component* owner, std::string_view name) : _name(name) {
    owner->_requirements.push_back(this);
}

void Component::SetActive(bool active) const {
    _object->SetActive(active);
}

bool Component::IsActive() const {
    return _object->IsActive();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    FollowActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current()._routines.Start(std::move(routine), *_object);
}

void Component::CheckRequirements() const {
    for (const Requirement* requirement : _requirements) {
        if (!requirement->IsMet()) {
            throw std::logic_error(fmt::format("{}: the field {} is not set", _object->Path(), requirement->Name()));
        }
    }
}

void Component::WakeIfActive() {
    if (!_awake && _object->IsActiveInHierarchy()) {
        _awake = true;
        Guard(*_object, [this] { Awake(); });
    }
}

// Callbacks may switch objects on and off under our feet, so this goes by the present state and not by what changed.
void Component::FollowActivation() {
    // Waking comes before the test of `_enabled`, so a disabled component on an active object
    // still gets `Awake`.
    WakeIfActive();
    const bool live = _enabled && _object->IsActiveInHierarchy();
    if (live == _live) {
        return;
    }
    // Set before the callback: if `OnEnable` disables the component, the nested call sees it live
    // and runs `OnDisable`.
    _live = live;
    if (live) {
        Engine::Current().List(*this);
    }
    Guard(*_object, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_awake, false)) {
        Guard(*_object, [this] { OnDestroy(); });
    }
}

}  // namespace scrapline
