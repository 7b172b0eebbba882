#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace scrapline {

class Component;
class SceneObject;

// A field that the scene must set. One that is left unset fails when the scene is built, under its name.
class Requirement {
public:
    Requirement(Component* owner, std::string_view name);
    Requirement(const Requirement&) = delete;
    Requirement& operator=(const Requirement&) = delete;

    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] virtual bool IsMet() const = 0;

protected:
    ~Requirement() = default;

private:
    std::string_view _name;
};

// A reference that the scene must wire: `Required<Label> textSoft{this, "textSoft"};`
template <class T>
class Required final : public Handle<T>, private Requirement {
public:
    using Requirement::Requirement;

    Required& operator=(Handle<T> target) {
        Handle<T>::operator=(std::move(target));
        return *this;
    }

private:
    [[nodiscard]] bool IsMet() const override { return static_cast<bool>(*this); }
};

// One behaviour of a scene object. The engine calls `Awake` once, at the object's first activation; `OnEnable` and
// `OnDisable` as it starts and stops taking part; `Start` once, before the first `Update`; and `Update` and
// `LateUpdate` every frame, before and after the routines.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not yet there in a constructor.
    [[nodiscard]] SceneObject& Object() const { return *_object; }

    // Shorthands for the same operations of the object.
    void SetActive(bool active) const;
    [[nodiscard]] bool IsActive() const;

    // A disabled component gets no callbacks, but its routines go on.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    // Between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsLive() const { return _live; }

    // Runs the routine up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    // one.
    RoutineHandle StartRoutine(Routine routine);

private:
    friend class Engine;
    friend class Requirement;
    friend class SceneObject;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These two strike themselves off the engine's lists, so that only components that override them cost time.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    // Comes even to a disabled component, and before any `OnDisable`. It may not touch the tree or call out.
    virtual void OnObjectDeactivated() {}
    // Only for a component that has woken. Its handles still work.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    void CheckRequirements() const;
    void WakeIfActive();
    void FollowActivation();
    void Retire();

    SceneObject* _object = nullptr;
    std::vector<const Requirement*> _requirements;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace scrapline
