/*
 * Runs the layers of a clip state machine and poses their targets. LateUpdate first lets open
 * transitions change states, then moves each layer's playhead on, which may run events and enter
 * successors, and finally rebuilds the pose from nothing. Setters merely record parameters, which
 * the next pass over the transitions reads, while Play enters its state at once. Events and
 * behaviours may call back into the animator midway, so a running update relies on Layer::entries
 * and _settled to notice.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace scrapline {

Animator& Animator::AddLayer() {
    _layers.emplace_back();
    return *this;
}

// The list keeps states in place as more are added, so the returned reference and the pointers in
// Playback stay valid.
AnimatorState& Animator::AddState(AnimatorId name, Clip clip) {
    return _layers.back().states.emplace_back(name, std::move(clip));
}

Animator& Animator::OnTrigger(AnimatorId trigger, AnimatorId to, float fade) {
    _layers.back().fromAnyState.push_back({Transition::Cause::Trigger, trigger, to, fade});
    return *this;
}

AnimatorState& Animator::State(AnimatorId name) {
    return *std::ranges::find(LayerOf(name).states, name, &AnimatorState::Name);
}

void Animator::SetTrigger(AnimatorId trigger) {
    SetBool(trigger, true);
}

void Animator::ResetTrigger(AnimatorId trigger) {
    SetBool(trigger, false);
}

void Animator::SetBool(AnimatorId flag, bool value) {
    SetFloat(flag, value ? 1.0F : 0.0F);
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    // A parameter that was never set counts as 0, so clearing it stores nothing and does not wake
    // a settled animator.
    if (!Object().IsActiveInHierarchy() || ValueOf(parameter) == value) {
        return;
    }
    _settled = false;
    if (const auto known = std::ranges::find(_parameters, parameter, &Parameter::name); known != _parameters.end()) {
        known->value = value;
    } else {
        _parameters.push_back({parameter, value});
    }
}

bool Animator::GetBool(AnimatorId flag) const {
    return ValueOf(flag) != 0.0F;
}

void Animator::Play(AnimatorId name, float normalizedTime) {
    if (Object().IsActiveInHierarchy()) {
        Enter(LayerOf(name), name, 0.0F, normalizedTime);
    }
}

bool Animator::IsIn(AnimatorId name) const {
    return std::ranges::any_of(_layers, [name](const Layer& layer) {
        return layer.current.state != nullptr && layer.current.state->Name() == name;
    });
}

void Animator::Restart() {
    Rewind();
    if (IsLive()) {
        OnEnable();
    }
}

void Animator::OnEnable() {
    // _begun tells a fresh start from a component that is merely enabled again, which must go on
    // where it froze.
    if (std::exchange(_begun, true)) {
        return;
    }
    for (Layer& layer : _layers) {
        if (layer.current.state == nullptr && !layer.states.empty()) {
            Enter(layer, layer.states.front().Name(), 0.0F);
        }
    }
    ApplyPose();
}

void Animator::OnObjectDeactivated() {
    Rewind();
}

void Animator::LateUpdate() {
    if (_settled) {
        return;
    }
    // Assumed before the work starts, because the steps below may withdraw it: Enter does, and so
    // does a clip that is still running or loops.
    _settled = true;
    TakeTransitions();
    for (Layer& layer : _layers) {
        Advance(layer, Time::Delta() * speed);
    }
    ApplyPose();
}

void Animator::Rewind() {
    ClearPose();
    _parameters.clear();
    _begun = false;
    for (Layer& layer : _layers) {
        layer.current = {};
        layer.fadeLeft = 0.0F;
        // Tells an Advance that is still running one of this layer's events that its state is
        // gone.
        ++layer.entries;
    }
}

void Animator::Enter(Layer& layer, AnimatorId name, float fade, float normalizedTime) {
    const auto state = std::ranges::find(layer.states, name, &AnimatorState::Name);
    if (state == layer.states.end()) {
        throw std::logic_error("A transition leads to a state that its layer lacks");
    }
    // The old playhead is kept but no longer advanced, so the old pose fades out frozen. A fade
    // already under way loses its older clip at once.
    layer.fading = std::exchange(layer.current, {&*state});
    layer.current.playhead.Seek(state->_clip, normalizedTime * state->Length());
    layer.fadeLength = fade;
    layer.fadeLeft = layer.fading.state != nullptr ? fade : 0.0F;
    ++layer.entries;
    _settled = false;
    for (const auto& behaviour : state->_behaviours) {
        behaviour->OnStateEnter(*this, *state);
    }
}

void Animator::TakeTransitions() {
    for (Layer& layer : _layers) {
        const AnimatorState* state = layer.current.state;
        if (state != nullptr && (state->_final || !TakeFirst(layer, layer.fromAnyState))) {
            TakeFirst(layer, state->_transitions);
        }
    }
    std::erase_if(_parameters, [](const Parameter& parameter) { return parameter.taken; });
}

bool Animator::TakeFirst(Layer& layer, const std::vector<Transition>& transitions) {
    const auto open = std::ranges::find_if(transitions, [this](const Transition& transition) {
        // A trigger or BoolOn needs a nonzero parameter. BoolOff needs zero, so it also opens for
        // a flag that was never set.
        return GetBool(transition.parameter) == (transition.cause != Transition::Cause::BoolOff);
    });
    if (open == transitions.end()) {
        return false;
    }
    // Marked before Enter, whose behaviours may deactivate the object and so empty the parameter
    // list.
    if (open->cause == Transition::Cause::Trigger) {
        std::ranges::find(_parameters, open->parameter, &Parameter::name)->taken = true;
    }
    Enter(layer, open->to, open->fade);
    return true;
}

void Animator::Advance(Layer& layer, float seconds) {
    layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.0F);
    while (layer.current.state != nullptr && IsLive()) {
        const AnimatorState& state = *layer.current.state;
        // The playhead takes what it uses out of seconds, so one frame can span events and
        // successors: with 0.05 s of the clip left and a frame of 0.08 s, the successor begins
        // 0.03 s in.
        if (const Action* event = layer.current.playhead.Advance(state._clip, seconds)) {
            const unsigned entries = layer.entries;
            Guard(Object(), [event] { Run(*event); });
            if (layer.entries != entries) {
                return;
            }
            continue;
        }
        const bool ended = layer.current.playhead.HasEnded(state._clip);
        if (!ended || !state._successor) {
            _settled = _settled && ended && layer.fadeLeft == 0.0F;
            return;
        }
        Enter(layer, state._successor->name, state._successor->fade);
    }
    // A state is still set here if the animator stopped being live, for instance because an event
    // disabled it. Staying unsettled lets it carry on once enabled.
    _settled = _settled && layer.current.state == nullptr;
}

void Animator::ClearPose() {
    for (const Clip* clip : _posing) {
        clip->ClearPose();
    }
    _posing.clear();
}

void Animator::ApplyPose() {
    // Poses accumulate, so the last ones must go before any is added. Clearing between layers
    // would wipe out a target that they share.
    ClearPose();
    for (const Layer& layer : _layers) {
        // With 0.05 s left of a 0.2 s fade, the old state weighs 0.25 and the new one 0.75.
        const float fading = layer.fadeLeft > 0.0F ? layer.fadeLeft / layer.fadeLength : 0.0F;
        AddPose(layer.fading, fading);
        AddPose(layer.current, 1.0F - fading);
    }
}

void Animator::AddPose(const Playback& playback, float weight) {
    if (playback.state == nullptr || weight <= 0.0F) {
        return;
    }
    const auto add = [&](const Clip& clip, float share) {
        clip.AddPose(playback.playhead.time, weight * share);
        _posing.push_back(&clip);
    };
    const auto& blending = playback.state->_blending;
    const float blend = blending ? Clamp01(ValueOf(blending->parameter)) : 0.0F;
    // Both clips are read at the first one's time. A parameter of 0.3 gives them shares of 0.7 and
    // 0.3.
    add(playback.state->_clip, 1.0F - blend);
    if (blending && blend > 0.0F) {
        add(blending->clip, blend);
    }
}

Animator::Layer& Animator::LayerOf(AnimatorId state) {
    for (Layer& layer : _layers) {
        if (std::ranges::find(layer.states, state, &AnimatorState::Name) != layer.states.end()) {
            return layer;
        }
    }
    throw std::logic_error("The animator of " + Object().Path() + " lacks a state that was asked for");
}

float Animator::ValueOf(AnimatorId parameter) const {
    const auto known = std::ranges::find(_parameters, parameter, &Parameter::name);
    return known != _parameters.end() ? known->value : 0.0F;
}

}  // namespace scrapline
