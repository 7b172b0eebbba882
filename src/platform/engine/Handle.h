#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace scrapline {

// Something that handles can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;
    void EmptyHandles() { _lifeline.reset(); }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<void> _lifeline = std::make_shared<char>();
};

// A weak reference to a scene object or a component. It reads empty from the moment its target is destroyed, and
// using it while empty throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Handle(U& target)
        : _target(&target), _lifeline(static_cast<const Tracked&>(target)._lifeline) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U* target) : Handle(target != nullptr ? Handle(*target) : Handle()) {}

    [[nodiscard]] T* Get() const { return _lifeline.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_lifeline.expired(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_lifeline.expired()) {
            throw std::logic_error("An empty handle was used");
        }
        return _target;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _lifeline;
};

}  // namespace scrapline
