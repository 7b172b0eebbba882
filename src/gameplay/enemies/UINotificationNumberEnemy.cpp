/*
 * Shows a number of kills in translated text and animates its changes. The number is kept so that
 * a language change can rewrite the text without a new `Setup`.
 */
#include "gameplay/enemies/UINotificationNumberEnemy.h"

#include "core/utility/AnimationHash.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UINotificationNumberEnemy::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UINotificationNumberEnemy::UpdateData);
    _events.Listen(EventManagerEnum::END_STREAK, &UINotificationNumberEnemy::OnEndStreak);
}

void UINotificationNumberEnemy::OnDisable() {
    _events.Clear();
}

void UINotificationNumberEnemy::Setup(int amount) {
    _amount = amount;
    UpdateData();
    // A visible counter plays its change animation. A hidden one is switched on instead, with its
    // text already written.
    if (IsActive()) {
        animator->SetTrigger(AnimationHash::Change);
    } else {
        SetActive(true);
    }
}

void UINotificationNumberEnemy::Close() {
    animator->SetTrigger(AnimationHash::Close);
}

void UINotificationNumberEnemy::Hide() {
    SetActive(false);
}

void UINotificationNumberEnemy::OnEndStreak() {
    // Without a front enemy the last number stays.
    if (const EnemyController* enemy = EnemyManager::Instance->FrontEnemy()) {
        _amount = enemy->DestroyToUnlockNext();
        UpdateData();
    }
}

void UINotificationNumberEnemy::UpdateData() {
    textCut->SetText(Translate("enemy.unlock", _amount));
}

}  // namespace scrapline
