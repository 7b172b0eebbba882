#pragma once

#include <functional>
#include <string>

#include "platform/engine/SceneObject.h"

namespace scrapline {

// The recipe for an object that is copied while the game runs: an enemy, a coin, a row of a list. Each copy is built
// and wired anew, so it never shares a reference with another. `T` is the component that the copy is known by, or
// `SceneObject`.
template <class T>
class Template {
public:
    using Builder = std::function<T&(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(_build); }
    [[nodiscard]] const std::string& Name() const { return _name; }

    // The copy has the template's name, and is awake on return unless it or the parent is inactive.
    T& Instantiate(SceneObject& parent) const {
        T* made = nullptr;
        parent.Spawn(_name, [&](SceneObject& object) { made = &_build(object); });
        return *made;
    }

private:
    std::string _name;
    Builder _build;
};

// A template that the scene must set.
template <class T>
class RequiredTemplate final : public Template<T>, private Requirement {
public:
    using Requirement::Requirement;

    RequiredTemplate& operator=(Template<T> recipe) {
        Template<T>::operator=(std::move(recipe));
        return *this;
    }

private:
    [[nodiscard]] bool IsMet() const override { return static_cast<bool>(*this); }
};

}  // namespace scrapline
