/*
 * Shows the kills of the current streak against a target and pays a reward when it is claimed.
 * UpdateKillStreak redraws from the save, and hides the container while the streak is locked or
 * below one kill. A claim empties the streak and stores the target it reached, which raises the
 * next one up to a fixed cap.
 */
#include "ui/hud/UIKillStreak.h"

#include <algorithm>
#include <utility>

#include "core/utility/AnimationHash.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UIKillStreak::OnEnable() {
    _events.Listen(EventManagerEnum::END_STREAK, &UIKillStreak::UpdateKillStreak);
    _claimed = false;
    // Being hidden has made the animator forget that the reward was ready.
    if (IsDataLoaded()) {
        UpdateKillStreak();
    }
}

void UIKillStreak::OnDisable() {
    _events.Clear();
}

double UIKillStreak::Target() const {
    // With 20 stored and a step of 10 the target is 30. Once the sum passes 500, the target stays
    // at 500.
    return std::min<double>(Saved().rewardPerKillStreak + Settings().rewardPerKillStreak, _maxKillStreak);
}

void UIKillStreak::UpdateKillStreak() {
    const SaveData& save = Saved();
    if (save.killStreak >= 1.0 && save.streakUnlocked) {
        container->SetActive(true);
    } else {
        Hide();
    }

    const double target = Target();
    // Kills beyond the target are not shown, so 35 kills against 30 read as 30/30.
    const double kills = std::min(save.killStreak, target);
    killStreakText->SetText(Format("{0}<size=70%>/{1}", kills, target));
    if (kills >= 1.0) {
        animator->SetTrigger(AnimationHash::Active);
    }
    if (kills >= target) {
        animator->SetBool(AnimationHash::Ready, true);
    }
}

void UIKillStreak::ClaimReward() {
    // A further press must not pay twice. Hide and OnEnable allow the next claim.
    if (std::exchange(_claimed, true)) {
        return;
    }
    GameManager::Instance->AddCoinEffect(Saved().softAmount, false);
    Saved().killStreak = 0.0;
    // Storing 30 here makes the next target 40 with a step of 10.
    Saved().rewardPerKillStreak = Target();
    animator->SetTrigger(AnimationHash::Complete);
}

void UIKillStreak::StreakEnded() {
    UpdateKillStreak();
}

void UIKillStreak::Hide() {
    container->SetActive(false);
    _claimed = false;
}

}  // namespace scrapline
