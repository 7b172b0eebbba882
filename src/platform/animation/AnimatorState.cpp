/*
 * Collects the parts of a state for Animator to read, each call returning the state so that calls
 * can be chained.
 */
#include "platform/animation/AnimatorState.h"

namespace scrapline {

// A second call replaces the first. The animator follows it once the clip has ended, which a
// looping clip never does.
AnimatorState& AnimatorState::Then(AnimatorId to, float fade) {
    _successor = {to, fade};
    return *this;
}

AnimatorState& AnimatorState::OnTrigger(AnimatorId trigger, AnimatorId to, float fade) {
    _transitions.push_back({Transition::Cause::Trigger, trigger, to, fade});
    return *this;
}

// Shares one list with OnTrigger, and the first open entry in order of adding wins.
AnimatorState& AnimatorState::When(AnimatorId flag, bool value, AnimatorId to, float fade) {
    _transitions.push_back({value ? Transition::Cause::BoolOn : Transition::Cause::BoolOff, flag, to, fade});
    return *this;
}

AnimatorState& AnimatorState::Final() {
    _final = true;
    return *this;
}

AnimatorState& AnimatorState::Blend(AnimatorId parameter, Clip other) {
    _blending = {parameter, std::move(other)};
    return *this;
}

AnimatorState& AnimatorState::AddBehaviour(std::unique_ptr<StateBehaviour> behaviour) {
    _behaviours.push_back(std::move(behaviour));
    return *this;
}

}  // namespace scrapline
