/*
 * Ends the introductory fight and turns the save into that of a new player. The button resets the
 * level, finishes the tutorial step, takes back what was lent and redraws the player and the top
 * bar. Close then sets up the enemy and saves the level. The events that set the rest of the game
 * going again are raised when the popup is disabled.
 */
#include "ui/health/UIPopupGameOverIntro.h"

#include <utility>

#include "core/audio/SoundManager.h"
#include "core/events/EventBroker.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/UISpeechBubble.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "ui/health/UIPlayerInfo.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/hud/UITopHud.h"

namespace scrapline {
namespace {

void StartAsNewPlayer() {
    SaveData& save = Saved();
    SettingsData& settings = DataManager::Instance->gameData.gameData.settings;
    // The purse and its recorded maximum both return to the configured start, so the lent coins
    // leave no trace in either.
    save.softAmount = save.maxSoftAmount = settings.startSoft;
    // A backup of zero or less counts as none and leaves playerHp alone. This changes the loaded
    // settings, not the save.
    if (settings.playerHpBackup > 0.0) {
        settings.playerHp = settings.playerHpBackup;
    }
    if (!settings.allItemsUnlocked) {
        save.unlockedItems.clear();
    }
    // The slots themselves stay in the save, and only what they hold is cleared.
    for (auto& slot : save.equippedItemsSaveData) {
        slot.second = ItemName::None;
    }
    // The heal comes after playerHp has been put back, so a maximum taken from that setting is
    // already the ordinary one.
    PlayerHealth::HealFully();
    save.enemiesWaveCounter.clear();
    save.persistentData.enemies.clear();
    save.enemiesDefeatedData.clear();
}

}  // namespace

void UIPopupGameOverIntro::OnEnable() {
    _clicked = false;
    TutorialManager::Instance->HideTutorial();
    SoundManager::Instance->UI_pop_up_infected.Post(*this);
}

void UIPopupGameOverIntro::OnButtonClick() {
    // A second press must not run the reset again. OnEnable makes the button live for the next
    // showing.
    if (std::exchange(_clicked, true)) {
        return;
    }
    const GameManager& game = *GameManager::Instance;
    Saved().curLevel = 0;
    TutorialManager::Instance->FinishStep(true);
    game.uINotificationCenter->Hide();
    if (!Settings().showPlayerHealth) {
        game.uiPlayerInfo->HidePlayerHp();
    }
    StartAsNewPlayer();

    PlayerController& player = *PlayerManager::Instance->playerController;
    player.uiSpeechBubble->Close();
    // There may be no enemy in front, and then there is no bubble to close.
    if (const EnemyController* enemy = EnemyManager::Instance->FrontEnemy()) {
        enemy->uiSpeechBubble->Close();
    }
    // The redraws wait until the save has been reset, or they would show the lent state.
    player.UpdateAxe();
    game.uiTopHud->UpdateData();
    Close();
}

// The enemy setup and the save belong to closing itself, so they also happen when something other
// than the button closes the popup.
void UIPopupGameOverIntro::Close() {
    UIPopup::Close();
    EnemyManager::Instance->SetupEnemy(true);
    // Saving after the setup lets the save include whatever the setup has changed.
    DataManager::Instance->SaveLevel(true);
    EventBroker::ExecuteEvent(EventManagerEnum::EQUIPPED_ITEM);
}

void UIPopupGameOverIntro::OnDisable() {
    // There is no fight to resume when the whole scene is going.
    if (!Object().Parent()->IsActiveInHierarchy()) {
        return;
    }
    EventBroker::ExecuteEvent(EventManagerEnum::CONTINUE_PLAYING);
    EventBroker::ExecuteEvent(EventManagerEnum::END_STREAK);
    EventBroker::ExecuteEvent(EventManagerEnum::WALLET_UPDATE);
    // The false reaches UISideButtons::OnNewEnemy as forceShow, so in tutorial mode the map badge
    // is put out rather than lit.
    EventBroker::ExecuteEvent(EventManagerEnum::NEW_ENEMY, false);
    SoundManager::Instance->UI_pop_up_infected_close.Post(*this);
}

}  // namespace scrapline
