#pragma once

#include "platform/animation/AnimatorState.h"

namespace scrapline {

// The first time its state is entered, starts it somewhere in the middle, so that copies do not move in step.
class RandomizeAnimationStart : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorState& state) override;

private:
    bool _started = false;
};

}  // namespace scrapline
