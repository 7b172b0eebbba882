#pragma once

#include <vector>

#include "core/events/EventBroker.h"

namespace scrapline {

// What one component has registered on the bus. It listens in `OnEnable` and clears in `OnDisable`; anything left
// ends with the component.
class EventSubscriptions {
public:
    explicit EventSubscriptions(Component* owner) : _owner(*owner) {}
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <class Class, class... Payloads>
    void Listen(EventManagerEnum eventName, void (Class::*listener)(Payloads...)) {
        EventBroker::RegisterEvent(eventName, dynamic_cast<Class&>(_owner), listener);
        _registered.emplace_back(EventBroker::KeyOf<EventBroker::ByFirstPayload, Payloads...>(eventName),
                                 EventBroker::IdentityOf(_owner, listener));
    }

    void Clear();

private:
    Component& _owner;
    std::vector<std::pair<EventBroker::Key, EventBroker::Identity>> _registered;
};

}  // namespace scrapline
