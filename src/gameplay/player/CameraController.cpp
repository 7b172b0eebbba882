/*
 * Passes the opening and closing of the upgrade dialog to the animator as one flag, so the view
 * stays changed until the dialog closes. It listens only while enabled.
 */
#include "gameplay/player/CameraController.h"

#include "core/utility/AnimationHash.h"
#include "platform/animation/Animator.h"

namespace scrapline {

void CameraController::OnEnable() {
    _events.Listen(EventManagerEnum::UPGRADE_OPEN, &CameraController::OnUpgradeOpen);
    _events.Listen(EventManagerEnum::UPGRADE_CLOSE, &CameraController::OnUpgradeClose);
}

void CameraController::OnDisable() {
    _events.Clear();
}

void CameraController::OnUpgradeOpen() {
    animator->SetBool(AnimationHash::Upgrade, true);
}

void CameraController::OnUpgradeClose() {
    animator->SetBool(AnimationHash::Upgrade, false);
}

}  // namespace scrapline
