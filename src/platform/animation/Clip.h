#pragma once

#include <vector>

#include "platform/animation/Curve.h"
#include "platform/engine/Action.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

// Curves that pose objects over a stretch of time, and events along it. Values are relative to each object's resting
// placement: a move of 0 and a scale of 1 leave it as it was built. Only one animator or timeline may pose an object.
//
//     Clip(0.2F).Scale(panel, {{0.0F, 0.8F}, {0.2F, 1.0F, Ease::Back}}).AtEnd(Call(popup, &UIPopup::Shown))
class Clip {
public:
    struct TimedEvent {
        float time;
        Action action;
    };

    explicit Clip(float length = 0.0F) : _length(length) {}

    Clip& Loop();

    Clip& MoveX(SceneObject& target, Curve pixels);
    Clip& MoveY(SceneObject& target, Curve pixelsDown);
    Clip& Scale(SceneObject& target, Curve factor);
    Clip& ScaleX(SceneObject& target, Curve factor);
    Clip& ScaleY(SceneObject& target, Curve factor);
    Clip& Rotate(SceneObject& target, Curve degreesClockwise);
    Clip& Alpha(SceneObject& target, Curve opacity);
    Clip& Tint(SceneObject& target, Color color, Curve amount);
    Clip& Flash(SceneObject& target, Curve whiteness);
    // Shows an object, even one that is hidden at rest, while the curve is above a half, and hides it otherwise.
    Clip& Visible(SceneObject& target, Curve shown);
    Clip& ShowBetween(SceneObject& target, float from, float until);
    // The target's controls take no presses while the clip plays.
    Clip& Lock(SceneObject& target);

    Clip& Event(float time, Action action);
    Clip& AtEnd(Action action);

    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] bool Loops() const { return _loops && _length > 0.0F; }
    [[nodiscard]] const std::vector<TimedEvent>& Events() const { return _events; }

    // Adds the clip's pose at that time to its targets'. A weight below 1 gives a share of it.
    void AddPose(float time, float weight) const;
    void ClearPose() const;

private:
    enum class Channel { MoveX, MoveY, Scale, ScaleX, ScaleY, Rotate, Alpha, Tint, Flash, Visible, Lock };

    struct Track {
        Handle<SceneObject> target;
        Channel channel;
        Curve curve;
        Color color;
    };

    Clip& AddTrack(SceneObject& target, Channel channel, Curve curve, Color color = {});
    static void Apply(const Track& track, float value, float weight, Pose& pose);

    float _length;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;
};

// A place in one run through a clip.
struct Playhead {
    // Moves on by up to `seconds`, which it uses up, but no further than the next event. Returns that event, or null
    // when the time is spent or a clip that does not loop has ended.
    const Action* Advance(const Clip& clip, float& seconds);
    // Jumps without firing the events in between.
    void Seek(const Clip& clip, float to);
    [[nodiscard]] bool HasEnded(const Clip& clip) const;

    float time = 0.0F;
    std::size_t nextEvent = 0;
};

}  // namespace scrapline
