#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <typeindex>
#include <vector>

#include "core/events/EventManagerEnum.h"
#include "platform/engine/Component.h"

namespace scrapline {

// The game's one publish-subscribe bus. A listener is a method of a component, filed under an event and the type of
// its first payload; a raise reaches only the listeners filed under the same pair, in the order in which they came.
// Naming a type, as in `RegisterEvent<AdType>`, files under that type whatever the payloads are.
//
// An error in a listener reaches the raiser, and so does a change to the very list that is being raised.
class EventBroker {
public:
    struct ByFirstPayload;

    template <class Filed = ByFirstPayload, class Target, class Class, class... Payloads>
    static void RegisterEvent(EventManagerEnum eventName, Target& target, void (Class::*listener)(Payloads...)) {
        Add(KeyOf<Filed, Payloads...>(eventName), Bind(target, listener));
    }

    template <class Filed = ByFirstPayload, class Target, class Class, class... Payloads>
    static void UnregisterEvent(EventManagerEnum eventName, Target& target, void (Class::*listener)(Payloads...)) {
        Remove(KeyOf<Filed, Payloads...>(eventName), IdentityOf(target, listener));
    }

    template <class Filed = ByFirstPayload, class... Payloads>
    static void ExecuteEvent(EventManagerEnum eventName, Payloads... payloads) {
        const std::tuple<Payloads...> packed(payloads...);
        Raise(KeyOf<Filed, Payloads...>(eventName), typeid(packed), &packed);
    }

private:
    friend class EventSubscriptions;

    using Key = std::pair<EventManagerEnum, std::type_index>;

    struct Identity {
        bool operator==(const Identity&) const = default;

        const Component* target;
        std::array<std::byte, sizeof(void (Component::*)())> method;
    };
    struct EventCallback {
        Identity identity;
        std::type_index payloads;
        std::function<void(const void* payloads)> call;
    };
    struct Listeners {
        std::vector<EventCallback> callbacks;
        unsigned changes;
    };

    template <class Filed, class First = void, class... Rest>
    static Key KeyOf(EventManagerEnum eventName) {
        return {eventName, typeid(std::conditional_t<std::is_same_v<Filed, ByFirstPayload>, First, Filed>)};
    }

    template <class Method>
    static Identity IdentityOf(const Component& target, Method listener) {
        Identity identity{&target, {}};
        static_assert(sizeof(listener) == sizeof(identity.method));
        std::memcpy(identity.method.data(), &listener, sizeof(listener));
        return identity;
    }

    template <class Class, class... Payloads>
    static EventCallback Bind(std::type_identity_t<Class>& target, void (Class::*listener)(Payloads...)) {
        using Packed = std::tuple<Payloads...>;
        return {IdentityOf(target, listener), typeid(Packed),
                [handle = Handle<Class>(target), listener](const void* packed) {
                    std::apply([&](Payloads... payloads) { ((*handle).*listener)(payloads...); },
                               *static_cast<const Packed*>(packed));
                }};
    }

    static void Add(const Key& key, EventCallback callback);
    static void Remove(const Key& key, const Identity& identity);
    static void Raise(const Key& key, std::type_index payloadTypes, const void* payloads);

    static std::map<Key, Listeners> _events;
    static bool _logEventExecution;
};

}  // namespace scrapline
