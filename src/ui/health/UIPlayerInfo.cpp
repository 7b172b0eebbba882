#include "ui/health/UIPlayerInfo.h"

#include <algorithm>

#include "core/text/NumberHelper.h"
#include "data/GameData.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {
namespace {

// The opening fight has damage figures of its own.
double ShownDamage() {
    const double damage = Saved().weaponDamage + CustomizeManager::Instance->CriticalDamageBonus();
    if (!TutorialManager::Instance->InOpeningFight()) {
        return damage;
    }
    const int level = Saved().curLevel;
    if (level == Settings().tutFirstEnemyAttack) {
        return Settings().tutFirstEnemyDamage;
    }
    return level == std::ssize(EnemyManager::Instance->Enemies()) - 1 ? Settings().tutLastEnemyDamage : damage;
}

}  // namespace

void UIPlayerInfo::OnEnable() {
    for (const auto event : {EventManagerEnum::DATA_LOADED, EventManagerEnum::PLAYER_HP_CHANGED,
                             EventManagerEnum::DEFEATED_BY_ENEMY, EventManagerEnum::CONTINUE_PLAYING}) {
        _events.Listen(event, &UIPlayerInfo::UpdateData);
    }
    if (IsDataLoaded()) {
        UpdateData();
    }
}

void UIPlayerInfo::OnDisable() {
    _events.Clear();
}

void UIPlayerInfo::UpdateData() {
    const double health = std::max(0.0, PlayerHealth::Current());
    playerHpText->SetText(FormatValue(health));
    progressBar->fillAmount = static_cast<float>(health / PlayerHealth::Max());
    healthObject->SetActive(PlayerHealth::IsAtStake());

    const FormattedNumber damage = NumberHelper::FormatNumber(ShownDamage());
    weaponDamageText->SetText(damage.number + " <size=80%>" + damage.largeName);
}

void UIPlayerInfo::HidePlayerHp() {
    healthObject->SetActive(false);
}

}  // namespace scrapline
