/*
 * Carries out the player's choice after a defeat. Going on is paid for with a skipit or an ad, and
 * both ways meet in OnAdWatched, which banks the pending points, heals the player and resumes
 * play. A restart drops the points and the streak, then heals and resumes as well. While the popup
 * is enabled, a newly loaded ad refreshes the continue button.
 */
#include "ui/health/UIPopupGameOver.h"

#include "core/audio/SoundManager.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UINotificationCenter.h"

namespace scrapline {
namespace {

// Clears the last entry alone, so earlier entries keep their counts. An empty list has to be left
// out, because back() on it is undefined.
void ZeroLastCount(std::vector<EnemyDefeatedSaveData>& kills) {
    if (!kills.empty()) {
        kills.back().amount = 0;
    }
}

}  // namespace

void UIPopupGameOver::OnEnable() {
    _events.Listen(EventManagerEnum::AD_Loaded, &UIPopupGameOver::OnAdLoaded);
    _events.Listen(EventManagerEnum::AD_Watched, &UIPopupGameOver::OnAdWatched);
    CheckForAd();
    // The button names the points that a restart would give up.
    restartButtonText->SetText(Translate("game_over.restart_level", Saved().prestigeAmountToClaim));
    SoundManager::Instance->game_over.Post(*this);
    AnalyticsManager::Instance->SendStats("&type=failed");
}

void UIPopupGameOver::OnDisable() {
    _events.Clear();
}

void UIPopupGameOver::OnAdLoaded(AdType /*adType*/) {
    CheckForAd();
}

void UIPopupGameOver::CheckForAd() {
    const bool hasSkipit = AdsManager::HasSkipit();
    continuePlayingButton->SetActive(!TutorialManager::Instance->InOpeningFight() &&
                                     AdsManager::Instance->CanTakeOffer());
    freeIconSkip->SetActive(hasSkipit);
    adIcon->SetActive(!hasSkipit);
    adButtonText->SetText(Translate(hasSkipit ? "game_over.skipit" : "game_over.watch_ad"));
}

void UIPopupGameOver::OnContinueClick() {
    // A true result lets play go on at once. Otherwise the popup stays open until AD_Watched
    // arrives.
    if (AdsManager::Instance->SpendSkipitOrShowAd(AdType::ContinuePlaying)) {
        OnAdWatched(AdType::ContinuePlaying);
    }
}

void UIPopupGameOver::OnAdWatched(AdType adType) {
    // The event is also raised for ads that belong to other offers, and those must not revive the
    // player.
    if (adType != AdType::ContinuePlaying) {
        return;
    }
    // Banking comes first, so that the wallet's listeners and the leaderboard score work from the
    // state after it.
    UIPopupPrestigeClaim::BankPendingPoints();
    PlayerHealth::HealFully();
    EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    AnalyticsManager::Instance->SendLeaderboard("prestige_points", ToInt64(Saved().prestigeTotal));
    // Health is already full here, so listeners such as UIMedicHp::CheckHP read the healed value.
    EventBroker::ExecuteEvent(EventManagerEnum::CONTINUE_PLAYING);
    Close();
}

void UIPopupGameOver::OnSoftResetClick() {
    SaveData& save = Saved();
    save.killStreak = 0.0;
    ZeroLastCount(save.persistentData.enemies);
    ZeroLastCount(save.enemiesDefeatedData);
    // The hint would go on counting the kills that have just been lost.
    GameManager::Instance->uINotificationCenter->Hide();
    save.prestigeAmountToClaim = 0.0;
    PlayerHealth::HealFully();
    Close();
    EventBroker::ExecuteEvent(EventManagerEnum::CONTINUE_PLAYING);
    // The streak was zeroed above, so UIKillStreak finds less than one kill and hides itself when
    // it answers this event.
    EventBroker::ExecuteEvent(EventManagerEnum::END_STREAK);
}

}  // namespace scrapline
