#pragma once

#include <functional>

#include "platform/engine/Handle.h"

namespace scrapline {

using Action = std::function<void()>;

// Binds a control or a clip event to a component's method. Once the component is gone, the action does nothing.
template <class T, class Method, class... Args>
[[nodiscard]] Action Call(T& target, Method method, Args... args) {
    return [handle = Handle<T>(target), method, args...] {
        if (handle) {
            std::invoke(method, *handle, args...);
        }
    };
}

// Runs an action that may be unset, and that may replace itself while it runs.
inline void Run(const Action& action) {
    if (const Action copy = action) {
        copy();
    }
}

}  // namespace scrapline
