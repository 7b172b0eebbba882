/*
 * Keeps the listener lists of the bus and walks them on a raise. The templates in the header
 * reduce a method and its payloads to a key, an identity and a type-erased call, and the functions
 * here work on those alone. Add and Remove count each real change to a list, and Raise compares
 * that count to notice a change during its walk.
 */
#include "core/events/EventBroker.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace scrapline {

std::map<EventBroker::Key, EventBroker::Listeners> EventBroker::_events;
bool EventBroker::_logEventExecution = false;

// Registering the same method of the same target twice under one key keeps the first entry, so it
// is called once per raise.
void EventBroker::Add(const Key& key, EventCallback callback) {
    Listeners& listeners = _events[key];
    if (std::ranges::find(listeners.callbacks, callback.identity, &EventCallback::identity) ==
        listeners.callbacks.end()) {
        listeners.callbacks.push_back(std::move(callback));
        ++listeners.changes;
    }
}

void EventBroker::Remove(const Key& key, const Identity& identity) {
    const auto found = _events.find(key);
    if (found == _events.end()) {
        return;
    }
    if (_logEventExecution) {
        Log::Info("Unregistering event: {}", EventName(key.first));
    }
    Listeners& listeners = found->second;
    if (std::erase_if(listeners.callbacks,
                      [&](const EventCallback& callback) { return callback.identity == identity; }) > 0) {
        ++listeners.changes;
    }
}

void EventBroker::Raise(const Key& key, std::type_index payloadTypes, const void* payloads) {
    const auto found = _events.find(key);
    if (found == _events.end()) {
        return;
    }
    if (_logEventExecution) {
        Log::Info("Executing event: {}", EventName(key.first));
    }
    const Listeners& listeners = found->second;
    const unsigned changes = listeners.changes;
    for (const EventCallback& listed : listeners.callbacks) {
        // A listener that changes the list would pull the original from under its own call.
        const EventCallback callback = listed;
        // The key holds just the first payload's type: a listener that takes (int) is found by a
        // raise of (int, int), and reading that tuple as its own would be undefined.
        if (callback.payloads != payloadTypes) {
            throw std::logic_error(fmt::format("A listener of {} takes other payloads", EventName(key.first)));
        }
        callback.call(payloads);
        // Checked before the loop steps on, since a push or an erase may have invalidated its
        // iterators.
        if (listeners.changes != changes) {
            throw std::logic_error(fmt::format("The listeners of {} changed during its raise", EventName(key.first)));
        }
    }
}

}  // namespace scrapline
