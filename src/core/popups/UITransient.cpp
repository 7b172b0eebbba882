/*
 * Plays an object's leaving clip once and holds a flag from that trigger until `Hide`, so being
 * enabled again in between finishes the exit.
 */
#include "core/popups/UITransient.h"

#include <utility>

#include "core/utility/AnimationHash.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"

namespace scrapline {

void UITransient::Close() {
    Leave(AnimationHash::Close);
}

void UITransient::Hide() {
    _leaving = false;
    SetActive(false);
}

void UITransient::OnEnable() {
    if (_leaving) {
        Hide();
    }
}

void UITransient::Appear() {
    // The flag is cleared before activation, or `OnEnable` would hide the object again at once.
    if (std::exchange(_leaving, false)) {
        animator->Restart();
    }
    SetActive(true);
}

void UITransient::Leave(AnimatorId trigger) {
    if (Object().IsActive() && !std::exchange(_leaving, true)) {
        animator->SetTrigger(trigger);
    }
}

}  // namespace scrapline
