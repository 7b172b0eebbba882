#pragma once

#include "platform/animation/Clip.h"
#include "platform/engine/Component.h"

namespace scrapline {

// Plays one clip from its start each time the object is activated. Its signal is an event of that clip, whose handler
// may pause the timeline exactly there.
class Timeline : public Component {
public:
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    [[nodiscard]] bool IsPaused() const { return _paused; }

    Clip clip;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyPose() const;

    Playhead _playhead;
    bool _paused = false;
};

}  // namespace scrapline
