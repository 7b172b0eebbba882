#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/AnimatorId.h"
#include "platform/animation/Clip.h"

namespace scrapline {

class Animator;
class AnimatorState;

// Code that runs whenever its state is entered.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorState& state) = 0;
};

struct Transition {
    enum class Cause { Trigger, BoolOn, BoolOff };

    Cause cause;
    AnimatorId parameter;
    AnimatorId to;
    float fade;  // seconds over which the old pose gives way
};

// A clip of an animator and the ways out of it. A clip that ends with nowhere to go holds its last pose.
class AnimatorState {
public:
    AnimatorState(AnimatorId name, Clip clip) : _name(name), _clip(std::move(clip)) {}

    AnimatorState& Then(AnimatorId to, float fade = 0.0F);
    AnimatorState& OnTrigger(AnimatorId trigger, AnimatorId to, float fade = 0.0F);
    AnimatorState& When(AnimatorId flag, bool value, AnimatorId to, float fade = 0.0F);
    // The transitions that the layer has from any state do not lead out of this one: a death, a closing.
    AnimatorState& Final();
    // Mixes in a second clip, from not at all to alone as the parameter goes from 0 to 1. Length and events stay the
    // first clip's.
    AnimatorState& Blend(AnimatorId parameter, Clip other);
    AnimatorState& AddBehaviour(std::unique_ptr<StateBehaviour> behaviour);

    [[nodiscard]] AnimatorId Name() const { return _name; }
    [[nodiscard]] float Length() const { return _clip.Length(); }

private:
    friend class Animator;

    struct Successor {
        AnimatorId name;
        float fade;
    };
    struct Blending {
        AnimatorId parameter;
        Clip clip;
    };

    AnimatorId _name;
    Clip _clip;
    std::optional<Successor> _successor;
    std::optional<Blending> _blending;
    std::vector<Transition> _transitions;
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;
    bool _final = false;
};

}  // namespace scrapline
