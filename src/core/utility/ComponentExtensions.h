#pragma once

#include "platform/engine/SceneObject.h"

namespace scrapline {

// Makes a manager that has just woken its class's instance. The first live one wins, and a later one destroys its own
// object. With `persist` the winner outlives scene loads.
template <class Manager>
void SetupSingleton(Manager& wokenInstance, Handle<Manager>& singletonInstance, bool persist) {
    if (singletonInstance && singletonInstance.Get() != &wokenInstance) {
        wokenInstance.Object().Destroy();
        return;
    }
    singletonInstance = wokenInstance;
    if (persist) {
        wokenInstance.Object().KeepAcrossScenes();
    }
}

}  // namespace scrapline
