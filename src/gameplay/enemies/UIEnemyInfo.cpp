/*
 * Fills the enemy panel, drawing on more than one source. Name, level and kill count follow the
 * enemy last passed to `Setup`, while reward and shield are read afresh from the manager's front
 * enemy, and hit points are pushed in by the caller. Events refresh single parts while the panel
 * is enabled, and enabling it catches up on what it missed.
 */
#include "gameplay/enemies/UIEnemyInfo.h"

#include "core/text/NumberHelper.h"
#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyHPController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UIEnemyInfo::OnEnable() {
    _events.Listen(EventManagerEnum::UPGRADE, &UIEnemyInfo::OnUpgrade);
    _events.Listen(EventManagerEnum::MULTIPLIER_COUNTDOWN, &UIEnemyInfo::UpdateData);
    _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &UIEnemyInfo::UpdateData);
    _events.Listen(EventManagerEnum::ENEMY_KILLED, &UIEnemyInfo::OnEnemyKilled);
    _events.Listen(EventManagerEnum::CONTINUE_PLAYING, &UIEnemyInfo::OnContinuePlaying);
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UIEnemyInfo::WriteShieldNotification);
    notificationObject->SetActive(false);
    // It heard nothing while it was hidden.
    UpdateData();
    UpdateKills();
}

void UIEnemyInfo::OnDisable() {
    _events.Clear();
}

void UIEnemyInfo::OnUpgrade(UpgradeType /*type*/) {
    UpdateData();
}

void UIEnemyInfo::Setup(const EnemyData& data, int level) {
    // Keeps a pointer, not a copy, because `UpdateKills` reads the id again later. The data must
    // outlive its use here.
    enemyData = &data;
    _level = level;
    // Levels count from zero, so level 0 is shown as 1.
    textLevel->SetText(Format("{0} {1}", Translate("Lvl"), _level + 1));
    textName->SetText(Translate("enemy_" + std::to_string(data.id)));
    UpdateData();
    UpdateKills();
}

void UIEnemyInfo::ShowFirstLiveEnemy() {
    if (const EnemyController* enemy = EnemyManager::Instance->FirstLiveEnemy()) {
        Setup(enemy->EnemyData(), enemy->Level());
        // `Setup` leaves the hit points alone, so they are drawn separately.
        UpdateHPData(enemy->Health(), enemy->MaxHealth());
    }
}

void UIEnemyInfo::OnContinuePlaying() {
    ShowFirstLiveEnemy();
    UpdateKills();
}

void UIEnemyInfo::UpdateData() {
    if (const EnemyController* enemy = EnemyManager::Instance->FrontEnemy()) {
        textReward->SetText(NumberHelper::ReturnFormattedNumber(enemy->KillReward()));
        textShield->SetText(NumberHelper::ReturnFormattedNumber(enemy->Shield()));
    }
}

void UIEnemyInfo::UpdateKills() {
    if (enemyData != nullptr) {
        // The record's `level` field is matched against the enemy's id. An enemy without a record
        // shows zero kills.
        const auto* kills = FindFirst(Saved().persistentData.enemies, &EnemyDefeatedSaveData::level, enemyData->id);
        textDestroyed->SetText(NumberHelper::ReturnFormattedNumber(kills != nullptr ? kills->amount : 0));
    }
}

void UIEnemyInfo::UpdateHPData(double cur, double max) {
    EnemyHPController::Draw(*progressBar, *textHP, cur, max);
}

void UIEnemyInfo::ToggleShieldNotification(double damage) {
    // A blow of 0 shows the notice and a blow of 0.5 hides it.
    notificationObject->SetActive(damage <= 0.0);
    WriteShieldNotification();
}

void UIEnemyInfo::WriteShieldNotification() {
    notificationText->SetText(
        Translate("enemy_info.shield_notification", NumberHelper::ReturnFormattedNumber(Saved().weaponDamage)));
}

}  // namespace scrapline
