/*
 * Draws the player's health and the damage of a blow, and redraws both whenever one of its events
 * arrives. UpdateData reads all values afresh, so the handlers need to hand nothing on. Upgrade
 * events take a detour through OnUpgrade, which lets only health upgrades cause a redraw.
 */
#include "ui/health/UIPlayerInfo.h"

#include <algorithm>

#include "core/text/NumberHelper.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {

void UIPlayerInfo::OnEnable() {
    for (const auto event :
         {EventManagerEnum::DATA_LOADED, EventManagerEnum::PLAYER_HP_CHANGED, EventManagerEnum::DEFEATED_BY_ENEMY,
          EventManagerEnum::CONTINUE_PLAYING, EventManagerEnum::LANGUAGE_CHANGED}) {
        _events.Listen(event, &UIPlayerInfo::UpdateData);
    }
    _events.Listen(EventManagerEnum::UPGRADE, &UIPlayerInfo::OnUpgrade);
    // Without loaded data there is nothing to draw yet, and DATA_LOADED will bring the first
    // redraw.
    if (IsDataLoaded()) {
        UpdateData();
    }
}

void UIPlayerInfo::OnDisable() {
    _events.Clear();
}

void UIPlayerInfo::OnUpgrade(UpgradeType type) {
    if (type == UpgradeType::Health) {
        UpdateData();
    }
}

void UIPlayerInfo::UpdateData() {
    // Health below zero is shown as 0, on the label and the bar alike.
    const double health = std::max(0.0, PlayerHealth::Current());
    playerHpText->SetText(FormatValue(health));
    // With 30 of 120 health the bar is filled to 0.25.
    progressBar->fillAmount = static_cast<float>(health / PlayerHealth::Max());
    healthObject->SetActive(PlayerHealth::IsAtStake());

    const double blow = Saved().weaponDamage + CustomizeManager::Instance->CriticalDamageBonus();
    // A scripted damage takes the place of the sum. Without one, a weapon damage of 40 and a bonus
    // of 10 show as 50.
    const FormattedNumber damage = NumberHelper::FormatNumber(EnemyController::ScriptedDamage().value_or(blow));
    weaponDamageText->SetText(damage.number + " <size=80%>" + damage.largeName);
}

void UIPlayerInfo::HidePlayerHp() {
    healthObject->SetActive(false);
}

}  // namespace scrapline
