/*
 * Fills one row of the boost shop from a `Multiplier`, keeps it current and carries out its
 * purchase. `Setup` stores the record, and `UpdateData` redraws the texts and sets whether the
 * button can be pressed, again after each wallet or countdown event. In between, `Update` writes a
 * running cooldown on the price label every frame. A purchase changes the save, spends the price
 * and opens the popup that presents the reward.
 */
#include "services/multipliers/UIMultiplierCell.h"

#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/Misc.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {
namespace {

constexpr int SecondsPerHour = 3600;

// The fitness value at the recorded `levelDiff` is above zero once the player has auto swing.
bool HasAutoSwing() {
    return UpgradeHelper::GetFitnessValueForIndex(UpgradeHelper::Record(UpgradeType::Fitness).levelDiff) > 0.0;
}

}  // namespace

void UIMultiplierCell::Setup(const Multiplier& multiplier) {
    _multiplier = multiplier;
    Object().name = multiplier.title;
    UpdateData();
}

void UIMultiplierCell::UpdateData() {
    titleText->SetText(Translate(_multiplier.title));
    descText->SetText(GetDescription());
    const double hours = static_cast<double>(_multiplier.duration) / SecondsPerHour;
    badgeText->SetText(Translate(_multiplier.durationDescription, FormatValue(hours, "N0")));
    // The price and the cooldown share one label. While the row cools down the price stays off it,
    // and `Update` writes the time there instead.
    if (IsCooledDown()) {
        buttonPriceText->SetText(FormatValue(_multiplier.costGems));
    }
    buyButton->SetInteractable(WalletManager::Instance->CanAfford(GetCost()) && HasReward() && IsCooledDown());
}

void UIMultiplierCell::OnBuyClick() {
    SaveData& save = Saved();
    switch (_multiplier.type) {
        case MultiplierType::Coins:
            BuyCountdown(save.coinMultiplierCountdown, save.maxCoinMultiplierCountdown, RewardType::Coins2x);
            break;
        case MultiplierType::Damage:
            BuyCountdown(save.damageMultiplierCountdown, save.maxDamageMultiplierCountdown, RewardType::Damage2x);
            break;
        case MultiplierType::Warp:
            BuyWarp();
            break;
    }
}

void UIMultiplierCell::OnEnable() {
    _events.Listen(EventManagerEnum::WALLET_UPDATE, &UIMultiplierCell::UpdateData);
    _events.Listen(EventManagerEnum::MULTIPLIER_COUNTDOWN, &UIMultiplierCell::UpdateData);
}

void UIMultiplierCell::Update() {
    // Without an entry in the save the label keeps the price that `UpdateData` wrote.
    if (const auto seconds = Cooldown()) {
        buttonPriceText->SetText(Misc::ToTime(static_cast<float>(*seconds), false));
    }
}

void UIMultiplierCell::OnDisable() {
    _events.Clear();
}

// The field is called `costGems`, but the popup sells for skipits, so the price goes into `hard`.
Cost UIMultiplierCell::GetCost() const {
    return {.hard = static_cast<double>(_multiplier.costGems)};
}

std::optional<int> UIMultiplierCell::Cooldown() const {
    const auto& cooldowns = Saved().multipliersCooldown;
    const auto entry = cooldowns.find(_multiplier.title);
    return entry != cooldowns.end() ? std::optional(entry->second) : std::nullopt;
}

// A row that has no entry counts as 0 seconds left and is ready.
bool UIMultiplierCell::IsCooledDown() const {
    return Cooldown().value_or(0) <= 0;
}

// A warp needs coins to pay out, and a multiplier must have run down: with 1 second left it is
// still blocked, with 0 it is free.
bool UIMultiplierCell::HasReward() const {
    switch (_multiplier.type) {
        case MultiplierType::Warp:
            return WarpReward() > 0.0;
        case MultiplierType::Damage:
            return Saved().damageMultiplierCountdown < 1;
        case MultiplierType::Coins:
            return Saved().coinMultiplierCountdown < 1;
    }
    return true;
}

double UIMultiplierCell::WarpReward() const {
    return GameManager::Instance->CalculateIdleReward(_multiplier.duration, true);
}

// A warp that cannot pay says why in place of its usual description. Missing auto swing is named
// first, even when the reward is zero as well.
std::string UIMultiplierCell::GetDescription() const {
    if (_multiplier.type == MultiplierType::Warp) {
        if (!HasAutoSwing()) {
            return Translate("multiplier.warp.axe-no-auto-swing");
        }
        if (WarpReward() == 0.0) {
            return Translate("multiplier.warp.axe-makes-no-damage");
        }
    }
    return Translate(_multiplier.description, GetDescriptionValue());
}

// The value is coins for a warp and hours for the others, so a duration of 7200 seconds gives 2.
std::string UIMultiplierCell::GetDescriptionValue() const {
    const double hours = static_cast<float>(_multiplier.duration) / SecondsPerHour;
    return NumberHelper::ReturnFormattedNumber(_multiplier.type == MultiplierType::Warp ? WarpReward() : hours);
}

// The references point into the save. The countdown is raised before the price is spent, so a
// redraw set off by the wallet already finds the multiplier running and disables the button. The
// maximum is set to the new countdown, so the two start out equal.
void UIMultiplierCell::BuyCountdown(int& countdown, int& maxCountdown, RewardType rewardType) {
    Increment(countdown, _multiplier.duration);
    maxCountdown = countdown;
    WalletManager::Instance->Spend(GetCost());
    PopupManager::Instance->rewardPopup->Setup(RewardData{rewardType, static_cast<double>(_multiplier.duration)});
}

// The coins are worked out once, before anything changes, and that same amount goes to the popup.
// A warp worth nothing costs nothing. The redraw after the cooldown is stored is needed because
// one set off by `Spend` would still find the row ready.
void UIMultiplierCell::BuyWarp() {
    const double coins = WarpReward();
    if (coins > 0.0) {
        WalletManager::Instance->Spend(GetCost());
        Saved().multipliersCooldown[_multiplier.title] = _multiplier.cooldown;
        UpdateData();
        PopupManager::Instance->welcomeBackPopup->Setup(coins, static_cast<float>(_multiplier.duration), true);
    }
}

}  // namespace scrapline
