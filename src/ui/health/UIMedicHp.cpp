/*
 * Offers a full heal for a percentage of the player's coins. CheckHP compares health with the last
 * reading, opening the offer on a fall to the low threshold and closing it on a rise to the high
 * one. The price is worked out from the purse each time, so the tag is redrawn on wallet events
 * until the offer is leaving.
 */
#include "ui/health/UIMedicHp.h"

#include "core/audio/SoundManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/AnimationHash.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "ui/health/UIPlayerInfo.h"

namespace scrapline {

void UIMedicHp::OnEnable() {
    UITransient::OnEnable();
    // If the base call has left the offer inactive, it makes no sound and subscribes to nothing.
    if (!IsActive()) {
        return;
    }
    SoundManager::Instance->ability_health_apepar.Post(*this);
    _events.Listen(EventManagerEnum::CONTINUE_PLAYING, &UIMedicHp::CheckHP);
    // The price is a share of the coins at the moment of the press, so the tag has to follow the wallet.
    _events.Listen(EventManagerEnum::WALLET_UPDATE, &UIMedicHp::ShowCost);
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UIMedicHp::ShowCost);
    ShowCost();
}

void UIMedicHp::OnDisable() {
    _events.Clear();
}

void UIMedicHp::CheckHP() {
    const double health = PlayerHealth::Current();
    const double max = PlayerHealth::Max();
    // Both the direction and the level count. With a maximum of 200 and a setting of 30, a fall to
    // 60 or lower opens the offer, while an unchanged 60 does not.
    if (health < lastHealth && health <= max * Settings().medicShowIfHpLessThanPercentage / 100.0) {
        Setup();
    } else if (health > lastHealth && health >= max * Settings().medicHideIfHpGreaterThanPercentage / 100.0) {
        Close();
    } else {
        GameManager::Instance->uiPlayerInfo->UpdateData();
    }
    lastHealth = health;
}

void UIMedicHp::Setup() {
    // In tutorial mode a low reading hides the offer instead of showing it.
    if (TutorialManager::Instance->TutorialMode()) {
        Hide();
    } else {
        Appear();
    }
    ShowCost();
}

void UIMedicHp::ShowCost() {
    // Once it is paid, the tag keeps the price that was paid.
    if (!IsLeaving()) {
        const FormattedNumber price = NumberHelper::FormatNumber(GetCost().soft);
        costText->SetText(price.number + price.largeName + Translate("wallet.coins"));
    }
}

Cost UIMedicHp::GetCost() const {
    // With 2000 coins and a setting of 25 the price is 500, and an empty purse makes it 0.
    return {.soft = Saved().softAmount * Settings().medicCostCoinsPercentage / 100.0};
}

void UIMedicHp::ClaimMedic() {
    // A second press while the offer is leaving must not charge again.
    if (IsLeaving()) {
        return;
    }
    PlayerHealth::HealFully();
    // Leaving starts before the payment, so a wallet update that follows finds IsLeaving set and
    // does not reprice the tag from the smaller purse.
    Leave(AnimationHash::Active);
    WalletManager::Instance->Spend(GetCost());
    GameManager::Instance->uiPlayerInfo->UpdateData();
    SoundManager::Instance->ability_health_click.Post(*this);
}

}  // namespace scrapline
