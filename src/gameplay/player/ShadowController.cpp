/*
 * Plays a single blow: Setup shows the figure and starts its clip, whose events then strike the
 * front enemy and hide the figure.
 */
#include "gameplay/player/ShadowController.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Image.h"

namespace scrapline {

void ShadowController::Setup(float normalizedTime) {
    SetActive(true);
    animator->Play(AnimationHash::Chop, normalizedTime);
}

void ShadowController::UpdateAxe(Sprite sprite) {
    axe->sprite = sprite;
}

void ShadowController::Chop() {
    // The front may be empty when the clip reaches its blow, which then hits nothing.
    if (EnemyController* enemy = EnemyManager::Instance->FrontEnemy()) {
        enemy->MakeDamage(false, false, 0.0);
    }
}

void ShadowController::ChoppingDone() {
    SetActive(false);
}

}  // namespace scrapline
