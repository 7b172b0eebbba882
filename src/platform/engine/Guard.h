#pragma once

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

// The net under every callback: an exception is logged with the object's path, and the frame goes on. Returns whether
// the callback came back without one.
template <class Callback>
bool Guard(const SceneObject& object, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", object.Path(), error.what());
        return false;
    }
}

}  // namespace scrapline
