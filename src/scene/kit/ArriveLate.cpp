/*
 * Plays a clip once that fades the object in and locks it until the clip ends.
 */
#include "scene/kit/ArriveLate.h"

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"

namespace scrapline::kit {

void ArriveLate(SceneObject& object, float seconds) {
    constexpr float fade = 0.35F;
    auto& animator = object.Add<Animator>();
    // With 0.6 seconds, alpha rises from 0 at 0.25 to 1 at 0.6. A time shorter than the fade would
    // put the first key before zero.
    animator.AddState("Arriving", Clip(seconds).Alpha(object, {{seconds - fade, 0.0F}, {seconds, 1.0F}}).Lock(object))
        .Then("Ready");
    animator.AddState("Ready");
}

}  // namespace scrapline::kit
