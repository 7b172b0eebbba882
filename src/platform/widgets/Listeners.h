#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace scrapline {

// What a control tells the components that listen to it. Each listener runs for as long as its owner exists, in the
// order in which they were added; one may add or remove listeners while it runs.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Component& owner, Listener listener) { _subscriptions.push_back({owner, std::move(listener)}); }

    void Remove(const Component& owner) {
        std::erase_if(_subscriptions,
                      [&](const Subscription& subscription) { return subscription.owner.Get() == &owner; });
    }

    void Tell(Args... args) const {
        for (const Subscription& subscription : std::vector(_subscriptions)) {
            if (subscription.owner) {
                subscription.listener(args...);
            }
        }
    }

private:
    struct Subscription {
        Handle<Component> owner;
        Listener listener;
    };

    std::vector<Subscription> _subscriptions;
};

}  // namespace scrapline
