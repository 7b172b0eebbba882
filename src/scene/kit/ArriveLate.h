#pragma once

namespace scrapline {

class SceneObject;

namespace kit {

inline constexpr float ArrivalTime = 0.6F;

// Fades an object in each time it is activated, and lets it take presses only then. For choices that come up under a
// finger that is still tapping at something else. A dialog that holds them should open for as long (`lateArrival`).
void ArriveLate(SceneObject& object, float seconds = ArrivalTime);

}  // namespace kit
}  // namespace scrapline
