#pragma once

#include <memory>
#include <vector>

namespace scrapline {

// Keeps a set of callbacks subscribed to a service. Hold it as a member, and the subscription ends with its owner.
using ServiceSubscription = std::shared_ptr<const void>;

// The service's side of its subscriptions. `Callbacks` is a record of functions, any of which may be empty.
template <class Callbacks>
class Subscribers {
public:
    [[nodiscard]] ServiceSubscription Add(Callbacks callbacks) {
        std::erase_if(_all, [](const auto& subscriber) { return subscriber.expired(); });
        auto held = std::make_shared<const Callbacks>(std::move(callbacks));
        _all.push_back(held);
        return held;
    }

    template <class Function, class... Args>
    void Notify(Function Callbacks::*callback, const Args&... args) const {
        // A callback may subscribe or unsubscribe, so this walks a copy.
        for (const auto& subscriber : std::vector(_all)) {
            if (const auto callbacks = subscriber.lock(); callbacks && (*callbacks).*callback) {
                ((*callbacks).*callback)(args...);
            }
        }
    }

private:
    std::vector<std::weak_ptr<const Callbacks>> _all;
};

}  // namespace scrapline
