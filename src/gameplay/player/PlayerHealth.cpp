/*
 * Works out the soldier's health from the saved base and the bonuses, which are looked up again on
 * each call and not stored.
 */
#include "gameplay/player/PlayerHealth.h"

#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {
namespace {

double UpgradeValue() {
    return UpgradeHelper::Record(UpgradeType::Health).value;
}

double WithClothes(double health) {
    return health + CustomizeManager::Instance->GetBonus(BonusType::HealthIncreased);
}

}  // namespace

double PlayerHealth::Current() {
    return Saved().health + Extra();
}

double PlayerHealth::Max() {
    return MaxWith(UpgradeValue());
}

double PlayerHealth::MaxWith(double upgradeValue) {
    return Settings().playerHp + WithClothes(upgradeValue);
}

double PlayerHealth::Extra() {
    return WithClothes(UpgradeValue());
}

bool PlayerHealth::IsAtStake() {
    return Settings().showPlayerHealth || TutorialManager::Instance->BeforePractice();
}

void PlayerHealth::HealFully() {
    // Stores the base alone, because Current() adds the bonus when it reads. With playerHp 100 and
    // a bonus of 50, Current() then gives 150; saving 150 here would make it 200.
    Saved().health = Settings().playerHp;
}

}  // namespace scrapline
