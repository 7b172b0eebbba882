/*
 * Changes the balances straight in the save and keeps no copy of them. Each method alters the
 * balance before it raises events, so that whoever reacts can read the new amount. Gains also play
 * a sound, while a spend first checks the balance and ends silently when it falls short.
 */
#include "progression/WalletManager.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/events/EventBroker.h"
#include "core/utility/ComponentExtensions.h"
#include "data/Shortcuts.h"
#include "services/analytics/AnalyticsManager.h"

namespace scrapline {

namespace {

// Called after the balance has changed. An amount of 0 or less raises no event and plays no sound,
// though the caller has already added it.
void AnnounceGain(const Component& wallet, double amount, EventManagerEnum currencyEvent, const SoundEvent& sound) {
    if (amount > 0.0) {
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
        EventBroker::ExecuteEvent(currencyEvent);
        sound.Post(wallet);
    }
}

}  // namespace

void WalletManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

bool WalletManager::HasSoft(double amount) const {
    // A balance equal to the amount is enough: 50 covers 50.
    return amount <= Saved().softAmount;
}

bool WalletManager::HasHard(double amount) const {
    return amount <= Saved().hardAmount;
}

bool WalletManager::HasGems(double amount) const {
    return amount <= Saved().gemsAmount;
}

bool WalletManager::HasPrestige(double amount) const {
    return amount <= Saved().prestigeAmount;
}

bool WalletManager::CanAfford(const Cost& cost) const {
    // Prestige points are not part of this check.
    return HasHard(cost.hard) && HasSoft(cost.soft) && HasGems(cost.gems);
}

void WalletManager::AddSoft(double amount) {
    SaveData& save = Saved();
    save.softAmount += amount;
    // The highest balance reached so far. With 80 held and a record of 100, adding 50 lifts both
    // to 130, and spending leaves the record alone.
    save.maxSoftAmount = std::max(save.maxSoftAmount, save.softAmount);
    AnnounceGain(*this, amount, EventManagerEnum::WALLET_UPDATE_SOFT, SoundManager::Instance->Coins);
}

void WalletManager::AddHard(double amount) {
    Saved().hardAmount += amount;
    AnnounceGain(*this, amount, EventManagerEnum::WALLET_UPDATE_HARD, SoundManager::Instance->Gem);
}

void WalletManager::AddGems(double amount) {
    Saved().gemsAmount += amount;
    AnnounceGain(*this, amount, EventManagerEnum::WALLET_UPDATE_HARD, SoundManager::Instance->Gem);
}

void WalletManager::AddPrestige(double amount) {
    Saved().prestigeAmount += amount;
    // Counts up with each addition; `SpendPrestige` lowers only the balance, so the total still
    // includes points already spent.
    Saved().prestigeTotal += amount;
    AnnounceGain(*this, amount, EventManagerEnum::WALLET_UPDATE_PRESTIGE, SoundManager::Instance->Gem);
}

void WalletManager::SpendSoft(double amount) {
    if (HasSoft(amount)) {
        Saved().softAmount -= amount;
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    }
}

void WalletManager::SpendHard(double amount) {
    if (HasHard(amount)) {
        Saved().hardAmount -= amount;
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    }
}

void WalletManager::SpendGems(double amount) {
    if (HasGems(amount)) {
        Saved().gemsAmount -= amount;
        // Logged inside the check, so a refused spend leaves no record.
        AnalyticsManager::Instance->LogEvent("spend_gems", "amount", amount);
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    }
}

void WalletManager::SpendPrestige(double amount) {
    if (HasPrestige(amount)) {
        Saved().prestigeAmount -= amount;
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
        EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE_PRESTIGE);
    }
}

// Nothing is rolled back: with 5 gems and 20 coins, a cost of 5 gems and 100 coins takes the gems
// and leaves the coins.
void WalletManager::Spend(const Cost& cost) {
    SpendGems(cost.gems);
    SpendHard(cost.hard);
    SpendSoft(cost.soft);
}

}  // namespace scrapline
