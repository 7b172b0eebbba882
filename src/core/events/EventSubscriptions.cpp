/*
 * Takes each recorded listener off the bus, emptying the record first, so clearing twice does
 * nothing more.
 */
#include "core/events/EventSubscriptions.h"

namespace scrapline {

void EventSubscriptions::Clear() {
    for (const auto& [key, identity] : std::exchange(_registered, {})) {
        EventBroker::Remove(key, identity);
    }
}

}  // namespace scrapline
