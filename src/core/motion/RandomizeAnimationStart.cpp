/*
 * Replays the entered state from a random time within its length; the flag is set first, so an
 * entry caused by Play itself would not restart it again.
 */
#include "core/motion/RandomizeAnimationStart.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace scrapline {

void RandomizeAnimationStart::OnStateEnter(Animator& animator, const AnimatorState& state) {
    if (!std::exchange(_started, true)) {
        animator.Play(state.Name(), Random::Global().Between(0.0F, state.Length()));
    }
}

}  // namespace scrapline
