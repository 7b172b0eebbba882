/*
 * Moves a playhead through the clip after each frame's updates, poses the clip there, and runs the
 * events it meets on the way.
 */
#include "platform/animation/Timeline.h"

#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"

namespace scrapline {

void Timeline::OnEnable() {
    _playhead = {};
    _paused = false;
    ApplyPose();
}

void Timeline::OnDisable() {
    clip.ClearPose();
}

void Timeline::LateUpdate() {
    float seconds = Time::Delta();
    while (!_paused && IsLive()) {
        const Action* event = _playhead.Advance(clip, seconds);
        ApplyPose();
        if (event == nullptr) {
            return;
        }
        // The handler may pause or deactivate the timeline, so the loop tests both again before it
        // advances further.
        Guard(Object(), [event] { Run(*event); });
    }
}

void Timeline::ApplyPose() const {
    clip.ClearPose();
    clip.AddPose(_playhead.time, 1.0F);
}

}  // namespace scrapline
