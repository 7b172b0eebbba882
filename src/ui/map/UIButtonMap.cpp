/*
 * Draws one level button from the save and moves the player to that level when it is pressed.
 * Setup binds the button to its enemy and calls UpdateState, which stores whether the level can be
 * entered; OnClick relies on that stored result. GoToLevel writes the choice to the save before it
 * unlocks features and sets up the enemy. Indexes count from 0, while the thresholds in the
 * settings are compared with index + 1.
 */
#include "ui/map/UIButtonMap.h"

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/utility/Misc.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/prestige/UIPrestigeHud.h"
#include "ui/hud/UISideButtons.h"
#include "ui/hud/UITopHud.h"
#include "ui/map/UIPopupMap.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {

void UIButtonMap::Setup(int i, const EnemyData& e, Vec2 position) {
    index = i;
    // Keeps only the address, so the list that holds this entry must outlive the button.
    enemyData = &e;
    Object().name = Format("Level{0}", i + 1);
    Object().position = position;
    if (const EnemyInfo* info = Info()) {
        icon->sprite = info->mapIcon;
    }
    UpdateState();
}

void UIButtonMap::UpdateState() {
    // With a saved level of 4, indexes 0 to 4 can be entered and 5 cannot, provided the enemy is
    // enabled and has an info entry.
    active = enemyData->enabled && Saved().level >= index && Info() != nullptr;
    button->SetInteractable(active);
    const bool isNew = IsFirstVisit();
    notificationObject->SetActive(isNew);
    if (isNew) {
        SoundManager::Instance->animation_map_unlock_new_enemy.Post(*this);
    }
    completedObject->SetActive(false);
    selectedObject->SetActive(index == Saved().curLevel);
}

void UIButtonMap::OnClick() {
    if (active) {
        // The level being played only closes the map. For another one, GoToLevel comes before
        // Close, so that showTimelineOnClose is set before the map goes away.
        if (index != Saved().curLevel) {
            GoToLevel();
        }
        PopupManager::Instance->mapPopup->Close();
    }
    SoundManager::Instance->Map_unselect.Post(*this);
}

const EnemyInfo* UIButtonMap::Info() const {
    return EntryAt(EnemyManager::Instance->_enemyInfo, enemyData->id);
}

bool UIButtonMap::IsFirstVisit() const {
    // With level 3 and newestLevelOpenedLevel 2, index 3 is new. GoToLevel then stores 3, and the
    // answer turns to false.
    return index == Saved().level && Saved().newestLevelOpenedLevel == index - 1;
}

void UIButtonMap::GoToLevel() {
    Saved().curLevel = index;
    if (index == Saved().level) {
        // Has to be asked before the next line, which ends the first visit.
        PopupManager::Instance->mapPopup->showTimelineOnClose = IsFirstVisit();
        Saved().newestLevelOpenedLevel = index;
        UnlockFeatures();
    }
    if (index + 1 >= Settings().streakAppearMinLevel) {
        Saved().streakUnlocked = true;
    }
    // The badge still holds what UpdateState found, so it tells a new level even though the save
    // has moved on.
    if (notificationObject->IsActive()) {
        SoundManager::Instance->animation_unlock_new_enemy.Post(*this);
    }
    EnemyManager::Instance->SetupEnemy(true);
    DataManager::Instance->SaveLevel(true);
    PlayerManager::Instance->StopSpeaking();
}

void UIButtonMap::UnlockFeatures() const {
    GameManager& game = *GameManager::Instance;
    const SettingsData& settings = Settings();
    const int number = index + 1;
    if (number >= settings.showAdsOnNoEnemy) {
        Saved().adsEnabled = true;
    }
    if (number >= settings.showPrestigeOnNoEnemy) {
        Saved().prestigeEnabled = true;
        game.uiPrestigeHud->UpdateData();
        game.uiSideButtons->UpdateData();
        game.uiTopHud->UpdateData();
    }
    if (number >= settings.showShopOnEnemy) {
        Saved().shopEnabled = true;
        game.uiSideButtons->UpdateData();
    }
    if (number >= settings.rageShowOnEnemy) {
        Saved().rageIntroduced = true;
        game.uiSideButtons->UpdateData();
        game.StartRageTimerIncrease();
    }
    if (number >= settings.showDroneOnEnemy) {
        // No flag is raised here, because the companion buttons compare the current level with the
        // same setting themselves.
        game.uiButtonCompanions->UpdateButtons();
        game.uiButtonCompanions->UpdateControllers();
    }
}

}  // namespace scrapline
