#pragma once

#include "platform/engine/SceneObject.h"

namespace scrapline {

// A storm over the whole of its parent, in which lightning strikes for as long as it is active.
SceneObject& AddStorm(SceneObject& parent);

}  // namespace scrapline
