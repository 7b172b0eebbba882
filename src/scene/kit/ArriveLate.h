#pragma once

namespace scrapline {

class SceneObject;

namespace kit {

// Fades an object in each time it is activated, and lets it take presses only then. For choices that come up under a
// finger that is still tapping at something else.
void ArriveLate(SceneObject& object, float seconds = 0.6F);

}  // namespace kit
}  // namespace scrapline
