/*
 * Builds clips out of tracks and timed events, turns them into poses, and moves playheads through
 * them. AddPose mixes into whatever pose a target already has, so whoever plays clips must call
 * ClearPose before adding a new frame's poses. Time is kept in Playhead rather than in the clip,
 * which lets one clip be played from several places at once. Playhead hands events back to its
 * caller instead of running them.
 */
#include "platform/animation/Clip.h"

#include <algorithm>

#include "platform/engine/Math.h"

namespace scrapline {

Clip& Clip::Loop() {
    _loops = true;
    return *this;
}

Clip& Clip::MoveX(SceneObject& target, Curve pixels) {
    return AddTrack(target, Channel::MoveX, std::move(pixels));
}

Clip& Clip::MoveY(SceneObject& target, Curve pixelsDown) {
    return AddTrack(target, Channel::MoveY, std::move(pixelsDown));
}

Clip& Clip::Scale(SceneObject& target, Curve factor) {
    return AddTrack(target, Channel::Scale, std::move(factor));
}

Clip& Clip::ScaleX(SceneObject& target, Curve factor) {
    return AddTrack(target, Channel::ScaleX, std::move(factor));
}

Clip& Clip::ScaleY(SceneObject& target, Curve factor) {
    return AddTrack(target, Channel::ScaleY, std::move(factor));
}

Clip& Clip::Rotate(SceneObject& target, Curve degreesClockwise) {
    return AddTrack(target, Channel::Rotate, std::move(degreesClockwise));
}

Clip& Clip::Alpha(SceneObject& target, Curve opacity) {
    return AddTrack(target, Channel::Alpha, std::move(opacity));
}

Clip& Clip::Flash(SceneObject& target, Curve whiteness) {
    return AddTrack(target, Channel::Flash, std::move(whiteness));
}

Clip& Clip::Visible(SceneObject& target, Curve shown) {
    return AddTrack(target, Channel::Visible, std::move(shown));
}

Clip& Clip::Tint(SceneObject& target, Color color, Curve amount) {
    return AddTrack(target, Channel::Tint, std::move(amount), color);
}

Clip& Clip::ShowBetween(SceneObject& target, float from, float until) {
    return Visible(target, {{0.0F, 0.0F}, {from, 1.0F, Ease::Step}, {until, 0.0F, Ease::Step}});
}

Clip& Clip::Lock(SceneObject& target) {
    return AddTrack(target, Channel::Lock, 1.0F);
}

Clip& Clip::Event(float time, Action action) {
    // A time past the end is pulled back to it, so the event still fires. Events stay sorted, and
    // those with equal times keep the order in which they were added.
    const float within = std::clamp(time, 0.0F, _length);
    _events.insert(std::ranges::upper_bound(_events, within, {}, &TimedEvent::time), {within, std::move(action)});
    return *this;
}

Clip& Clip::AtEnd(Action action) {
    return Event(_length, std::move(action));
}

void Clip::AddPose(float time, float weight) const {
    for (const Track& track : _tracks) {
        if (SceneObject* target = track.target.Get()) {
            Apply(track, track.curve.Evaluate(time), weight, target->pose);
        }
    }
}

void Clip::ClearPose() const {
    for (const Track& track : _tracks) {
        if (SceneObject* target = track.target.Get()) {
            target->pose = {};
        }
    }
}

Clip& Clip::AddTrack(SceneObject& target, Channel channel, Curve curve, Color color) {
    _tracks.push_back({target, channel, std::move(curve), color});
    return *this;
}

void Clip::Apply(const Track& track, float value, float weight, Pose& pose) {
    const float amount = value * weight;
    // Factors rest at 1, not 0, so the weight scales their distance from 1: a scale of 1.2 at
    // weight 0.25 gives 1.05, whereas a move of 20 gives 5.
    const float factor = 1.0F + (value - 1.0F) * weight;
    switch (track.channel) {
        case Channel::MoveX:
            pose.offset.x += amount;
            break;
        case Channel::MoveY:
            pose.offset.y += amount;
            break;
        case Channel::Scale:
            pose.scale *= factor;
            break;
        case Channel::ScaleX:
            pose.scale.x *= factor;
            break;
        case Channel::ScaleY:
            pose.scale.y *= factor;
            break;
        case Channel::Rotate:
            pose.rotation += amount;
            break;
        case Channel::Alpha:
            pose.tint.a *= Clamp01(factor);
            break;
        case Channel::Tint:
            pose.tint = pose.tint * Color{}.Towards(track.color, Clamp01(amount));
            break;
        case Channel::Flash:
            pose.flash = Clamp01(pose.flash + amount);
            break;
        case Channel::Visible:
            // Visibility cannot be mixed, so the clip with at least half the weight decides. At
            // exactly half each, the one added last wins, which in an animator's fade is the new
            // state.
            if (weight >= 0.5F) {
                pose.visibility = value > 0.5F ? Pose::Visibility::Shown : Pose::Visibility::Hidden;
            }
            break;
        case Channel::Lock:
            // The weight is ignored, so a clip that is fading out holds its lock until the fade is
            // over.
            pose.locked = true;
            break;
    }
}

const Action* Playhead::Advance(const Clip& clip, float& seconds) {
    // Frames add up with rounding errors, which must not push an event into the next one.
    constexpr float slack = 1e-5F;
    while (true) {
        const bool eventAhead = nextEvent < clip.Events().size();
        const float stop = eventAhead ? clip.Events()[nextEvent].time : clip.Length();
        if (time + seconds + slack < stop) {
            time += std::exchange(seconds, 0.0F);
            return nullptr;
        }
        // What is left goes to the next stretch: from 0.1 with a stop at 0.25, a step of 0.2
        // leaves 0.05. The slack can make the difference slightly negative, hence the floor at 0.
        seconds = std::max(seconds - (stop - time), 0.0F);
        time = stop;
        if (eventAhead) {
            // Counted as fired before the caller runs it, so the next call goes on to the
            // following event.
            return &clip.Events()[nextEvent++].action;
        }
        // Without a loop, the unused seconds stay with the caller, who can spend them on a
        // following clip. A looping clip starts over with all its events ahead, and Loops demands
        // a positive length so that each round uses up time.
        if (!clip.Loops()) {
            return nullptr;
        }
        *this = {};
    }
}

void Playhead::Seek(const Clip& clip, float to) {
    // In a looping clip of 1 s, 1.3 lands at 0.3; one that does not loop stops at its end.
    time = clip.Loops() ? std::fmod(std::max(to, 0.0F), clip.Length()) : std::clamp(to, 0.0F, clip.Length());
    // An event exactly at the new place is still ahead and will fire; earlier ones are skipped.
    const auto next = std::ranges::lower_bound(clip.Events(), time, {}, &Clip::TimedEvent::time);
    nextEvent = static_cast<std::size_t>(next - clip.Events().begin());
}

bool Playhead::HasEnded(const Clip& clip) const {
    // Reaching the length is not enough, since Advance returns one event at a time and others at
    // the very end may still be due.
    return !clip.Loops() && time >= clip.Length() && nextEvent == clip.Events().size();
}

}  // namespace scrapline
