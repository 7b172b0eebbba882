/*
 * Splits each shot in two: KeepShooting sets the animation trigger at a fixed interval, and the
 * clip then calls Shoot, which deals the damage to the first live enemy.
 */
#include "gameplay/powerups/CompanionController.h"

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "ui/map/UIPopupMap.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {

void CompanionController::Setup() {
    const bool present = UIButtonCompanions::IsPurchased(companionType) && !PopupManager::Instance->mapPopup->IsOpen();
    SetActive(present);
    if (present) {
        StartShooting();
    }
}

void CompanionController::StartShooting() {
    if (!_shooting) {
        _shooting = StartRoutine(KeepShooting());
    }
}

Routine CompanionController::KeepShooting() {
    while (true) {
        // While attacks are not allowed the loop skips the trigger but keeps waiting, so shooting
        // resumes without a new start.
        if (GameManager::Instance->AllowAttack()) {
            animator->SetTrigger(AnimationHash::Shoot);
        }
        co_await Wait{static_cast<double>(Settings().droneShootDelayTimeSeconds)};
    }
}

void CompanionController::Shoot() {
    EnemyController* target = EnemyManager::Instance->FirstLiveEnemy();
    // Checked again here, since the target may have died or attacks may have been stopped since
    // the trigger was set.
    if (target != nullptr && GameManager::Instance->AllowAttack()) {
        target->MakeDamage(false, false, companionType == CompanionType::Drone ? Settings().droneDamage : 0);
    }
}

void CompanionController::ShootingDone() {
    // A trigger set while the clip was still playing would otherwise stay pending and start
    // another shot.
    animator->ResetTrigger(AnimationHash::Shoot);
}

}  // namespace scrapline
