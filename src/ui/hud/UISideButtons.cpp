/*
 * Runs the buttons of the main screen, their badges and the hints about new enemies. One group of
 * events leads to UpdateData, which redraws the buttons and badges from the save. Enemy events
 * steer the map badge and the hint line instead. The flag _newEnemyNotifShown links the two, since
 * it tells OpenMap whether the hint should go once the player has looked at the map.
 */
#include "ui/hud/UISideButtons.h"

#include <algorithm>
#include <utility>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/prestige/UIButtonPrestige.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"
#include "progression/quests/UIPopupTasks.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "services/store/UIPopupShop.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/map/UIPopupMap.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {

void UISideButtons::OnEnable() {
    using enum EventManagerEnum;
    for (const auto event : {DATA_LOADED, QUEST_FINISHED, EQUIPPED_ITEM, SETTINGS_CHANGED, REWARD_POPUP_CLOSED,
                             WALLET_UPDATE_PRESTIGE, PRESTIGE_UPGRADED}) {
        _events.Listen(event, &UISideButtons::UpdateData);
    }
    _events.Listen(NEW_ENEMY, &UISideButtons::OnNewEnemy);
    _events.Listen(ENEMY_TO_UNLOCK, &UISideButtons::OnEnemyUnlock);
    _events.Listen(ENEMY_CHANGE, &UISideButtons::OnEnemyChange);
    _events.Listen(CHAINSAW_ACTIVATED, &UISideButtons::OnChainsawActivated);
    _events.Listen(CHAINSAW_DEACTIVATED, &UISideButtons::OnChainsawDeactivated);
    // The banner is optional, so it is tested before use.
    if (tasksBannerObject) {
        tasksBannerObject->SetActive(false);
    }
}

void UISideButtons::Start() {
    // OnEnable leaves this badge alone, so a lit one survives the buttons being hidden and shown
    // again.
    notificationMap->SetActive(false);
}

void UISideButtons::OnDisable() {
    _events.Clear();
}

void UISideButtons::UpdateData() {
    const SaveData& save = Saved();
    prestigeButton->SetInteractable(GameManager::Instance->PrestigeEnabled());
    // A finished quest lights the badge only while its button can be pressed, so the player is not
    // drawn to a dead button. The customize badge follows the same rule.
    notificationQuests->SetActive(tasksButton->IsInteractable() &&
                                  std::ranges::any_of(save.questsSaveData, &QuestSaveData::finished));
    notificationCustomize->SetActive(customizeButton->IsInteractable() &&
                                     std::ranges::any_of(save.unlockedItems, &CustomizeItemSaveData::isNew));
    UpdatePrestigeBadge();
    shopObject->SetInteractable(save.shopEnabled);
    multipliersButton->SetInteractable(save.shopEnabled);
    UpdateRageButton();
}

void UISideButtons::UpdatePrestigeBadge() {
    const UIPopupPrestigeSelection& tree = *PopupManager::Instance->prestigeSelectionPopup;
    // The nodes are brought up to date before the tree is asked below whether it has an upgrade on
    // offer.
    for (const auto& node : tree.prestigeButtons) {
        node->UpdateData();
    }
    const SaveData& save = Saved();
    // A player who has prestige but no upgrade yet gets the badge without a look at the offers.
    notificationPrestige->SetActive(save.prestigeEnabled &&
                                    (save.prestigeUpgradesSaveData.empty() || tree.HasUpgradeOnOffer()));
}

void UISideButtons::UpdateRageButton() {
    SaveData& save = Saved();
    // Rage is introduced on the map, which hides the buttons. A redraw must not take away a tooltip nobody has seen.
    const bool unseen = rageTooltip->IsActive() && !rageTooltip->IsActiveInHierarchy();
    rageButton->SetActive(save.rageIntroduced);
    // The first redraw after rage is introduced shows the tooltip and marks it as shown, and later
    // ones hide it unless it is still unseen. Before the introduction the && stops early, so the
    // mark is not used up.
    rageTooltip->SetActive(save.rageIntroduced && (!std::exchange(save.rageTutorialShown, true) || unseen));
}

void UISideButtons::OpenMap() {
    PopupManager::Instance->mapPopup->Show();
    notificationMap->SetActive(false);
    // The hint goes only if a new enemy was announced. Otherwise a line such as the unlock count
    // stays up when the map is opened.
    if (std::exchange(_newEnemyNotifShown, false)) {
        HideHint();
    }
}

void UISideButtons::OpenSettings() {
    PopupManager::Instance->settingsPopup->Show();
}

void UISideButtons::OpenInApps() {
    PopupManager::Instance->shopPopup->Show();
}

void UISideButtons::OpenUpgradeUI() {
    PopupManager::Instance->upgradePopup->Show();
}

void UISideButtons::OpenForgeUI() {
    PopupManager::Instance->forgePopup->Show();
}

void UISideButtons::OpenCustomizePopup() {
    PopupManager::Instance->customizePopup->Show();
}

void UISideButtons::OpenTasksPopup() {
    PopupManager::Instance->tasksPopup->Show();
}

void UISideButtons::OpenPrestigePopup() {
    PopupManager::Instance->prestigeSelectionPopup->Show();
}

void UISideButtons::PressedRageButton() {
    // With no rage time left, a press does nothing and the tooltip stays.
    if (Saved().shootingSpreeTime > 0.0F) {
        rageTooltip->SetActive(false);
        PlayerManager::Instance->StartRage();
    }
}

void UISideButtons::ReleasedRageButton() {
    // Also reached after a press that found no time left, since nothing here records whether rage
    // has begun.
    PlayerManager::Instance->StopRage();
}

void UISideButtons::ShowNewEnemyNotification() {
    // Remembered until the map is opened or a later enemy event clears it.
    _newEnemyNotifShown = true;
    notificationMap->SetActive(true);
    SoundManager::Instance->map_blink.Post(*this);
}

void UISideButtons::OnNewEnemy(bool forceShow) {
    const bool inTutorial = TutorialManager::Instance->TutorialMode();
    // In tutorial mode the line may hold an instruction, so it is left alone even when forceShow
    // lights the badge below.
    if (!inTutorial) {
        HideHint();
    }
    if (!inTutorial || forceShow) {
        ShowNewEnemyNotification();
    } else {
        // An unforced event in tutorial mode also withdraws an earlier announcement, so OpenMap
        // will not hide the tutorial's line on its account.
        _newEnemyNotifShown = false;
        notificationMap->SetActive(false);
    }
}

void UISideButtons::OnEnemyUnlock(int toDestroy, int destroyed) {
    // The count stands still while the player practises, and the line holds the tutorial's instruction.
    if (TutorialManager::Instance->InPractice()) {
        return;
    }
    // With nothing destroyed yet there is no progress to report, so an old count is taken down.
    if (destroyed <= 0) {
        HideHint();
        return;
    }
    // The goal is widened before the subtraction, so the difference cannot overflow an int. With
    // 10 to destroy and 4 destroyed, the hint gives 6.
    const std::int64_t missing = std::int64_t{toDestroy} - destroyed;
    GameManager::Instance->uINotificationCenter->SetupTranslated("enemy.unlock", missing);
}

void UISideButtons::OnChainsawDeactivated() {
    EnemyManager& enemies = *EnemyManager::Instance;
    // The unlock check needs the front enemy's own requirement, so it is skipped when no enemy
    // stands there.
    if (const EnemyController* front = enemies.FrontEnemy()) {
        enemies.CheckUnlockNewEnemy(Saved().curLevel, front->DestroyToUnlockNext(), false);
    }
}

void UISideButtons::HideHint() {
    // The line is shared with other code, so this hides whatever text it holds at the moment,
    // whoever wrote it.
    GameManager::Instance->uINotificationCenter->Hide();
}

}  // namespace scrapline
