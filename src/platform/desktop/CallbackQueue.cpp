/*
 * Collects callbacks and runs them later in the order of posting.
 */
#include "platform/desktop/CallbackQueue.h"

#include <utility>

#include "platform/engine/Log.h"

namespace scrapline {

void CallbackQueue::Post(std::function<void()> callback) {
    _waiting.push_back(std::move(callback));
}

void CallbackQueue::Run() {
    // The list is emptied first, so a callback may post another without disturbing this loop.
    for (const auto& callback : std::exchange(_waiting, {})) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error("A service's callback failed: {}", error.what());
        }
    }
}

}  // namespace scrapline
