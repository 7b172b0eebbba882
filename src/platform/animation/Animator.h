#pragma once

#include <list>
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/engine/Component.h"

namespace scrapline {

// A state machine of clips. It may have several layers, which run side by side and whose poses add up, so that a
// flinch need not cut a shot short. Each layer begins in the first state that was added to it.
//
// A trigger stays set until a transition takes it, and every layer gets the chance in the same frame. On an inactive
// object the animator ignores parameters and `Play`, and deactivation takes it back to its beginning. Disabling only
// the component freezes it.
class Animator : public Component {
public:
    // States and any-state transitions go to the layer added last. The first layer is there from the start.
    Animator& AddLayer();
    AnimatorState& AddState(AnimatorId name, Clip clip = Clip());
    // From any state of the layer that is not final, the destination included. Earlier ones win.
    Animator& OnTrigger(AnimatorId trigger, AnimatorId to, float fade = 0.0F);
    [[nodiscard]] AnimatorState& State(AnimatorId name);

    void SetTrigger(AnimatorId trigger);
    void ResetTrigger(AnimatorId trigger);
    void SetBool(AnimatorId flag, bool value);
    void SetFloat(AnimatorId parameter, float value);
    [[nodiscard]] bool GetBool(AnimatorId flag) const;

    // Starts a state over, at a share of its length, and drops the events that its layer had not reached.
    void Play(AnimatorId name, float normalizedTime = 0.0F);
    [[nodiscard]] bool IsIn(AnimatorId name) const;
    // As if the object had just been activated.
    void Restart();

    float speed = 1.0F;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        Playhead playhead;
    };
    struct Layer {
        std::list<AnimatorState> states;
        std::vector<Transition> fromAnyState;
        Playback current;
        Playback fading;
        float fadeLength = 0.0F;
        float fadeLeft = 0.0F;
        unsigned entries = 0;
    };
    struct Parameter {
        AnimatorId name;
        float value = 0.0F;
        bool taken = false;
    };

    void OnEnable() override;
    void OnObjectDeactivated() override;
    void LateUpdate() override;

    void Rewind();
    void Enter(Layer& layer, AnimatorId name, float fade, float normalizedTime = 0.0F);
    void TakeTransitions();
    bool TakeFirst(Layer& layer, const std::vector<Transition>& transitions);
    void Advance(Layer& layer, float seconds);
    void ClearPose();
    void ApplyPose();
    void AddPose(const Playback& playback, float weight);
    [[nodiscard]] Layer& LayerOf(AnimatorId state);
    [[nodiscard]] float ValueOf(AnimatorId parameter) const;

    std::list<Layer> _layers = std::list<Layer>(1);
    std::vector<Parameter> _parameters;
    std::vector<const Clip*> _posing;
    bool _begun = false;
    bool _settled = false;  // nothing can change until a parameter does
};

}  // namespace scrapline
