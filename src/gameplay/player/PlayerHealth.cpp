#include "gameplay/player/PlayerHealth.h"

#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {

double PlayerHealth::Current() {
    return Saved().health + Extra();
}

double PlayerHealth::Max() {
    return Settings().playerHp + Extra();
}

double PlayerHealth::Extra() {
    return UpgradeHelper::Record(UpgradeType::Health).value +
           CustomizeManager::Instance->GetBonus(BonusType::HealthIncreased);
}

bool PlayerHealth::IsAtStake() {
    const TutorialManager& tutorial = *TutorialManager::Instance;
    return Settings().showPlayerHealth ||
           (tutorial.TutorialMode() && tutorial.CurStep() < TutorialStepEnum::TAP_MORE_TIMES);
}

void PlayerHealth::HealFully() {
    Saved().health = Settings().playerHp;
}

}  // namespace scrapline
