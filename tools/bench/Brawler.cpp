/*
 * Plays the fight by itself: a routine that never ends heals the player and taps the battlefield
 * through the engine's input. Before the first tap it settles what the save has pending and sets
 * up a level. Setting up a level rewrites both the save and the loaded enemy data, so it needs the
 * game's managers to exist.
 */
#include "bench/Brawler.h"

#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {
namespace {

constexpr Vec2 Battlefield{360.0F, 700.0F};
constexpr Wait HalfATap{0.05};
constexpr int WaveSize = 3;
constexpr double HitsPerKill = 12.0;
constexpr int FirstLevel = 14;

std::vector<EnemyData>& Levels() {
    return DataManager::Instance->gameData.gameData.enemies.front();
}

}  // namespace

bool Brawler::CanFight() {
    return EnemyManager::Instance && EnemyManager::Instance->FrontEnemy() != nullptr;
}

void Brawler::GoToLevel(int level) {
    EnemyData& enemy = Levels().at(static_cast<std::size_t>(level));
    // This changes the loaded level itself, so it still holds when the level is visited again.
    enemy.numberOfEnemies = {WaveSize};

    SaveData& save = Saved();
    save.level = save.newestLevelOpenedLevel = LevelCount() - 1;
    save.curLevel = level;
    // A twelfth of the health on top of the shield: a shield of 3 and 120 health give 13.
    save.weaponDamage = enemy.shield + enemy.hp / HitsPerKill;
    save.streakUnlocked = save.adsEnabled = save.prestigeEnabled = save.shopEnabled = save.rageIntroduced = true;
    save.performance = DataManager::HighFrameRate;

    // These come last so that they run on the values just written.
    DataManager::Instance->SetFrameRate();
    EnemyManager::Instance->SetupEnemy(true);
    GameManager::Instance->uiButtonCompanions->UpdateData();
}

int Brawler::LevelCount() {
    return static_cast<int>(Levels().size());
}

void Brawler::Start() {
    StartRoutine(Fight());
}

Routine Brawler::Fight() {
    // Or dialogs would come up to pay for the time since the save was made, and for the coins that it had on show.
    Saved().lastSave = Time::Now();
    Saved().unclaimedSoftAmount = Saved().unclaimedGemsAmount = 0.0;
    GameManager::Instance->DelayIdleReward();
    GoToLevel(FirstLevel);
    Input& input = Engine::Current().GetInput();
    while (true) {
        PlayerHealth::HealFully();
        // A tap on an open dialog could buy or reset something.
        if (GameManager::Instance->AllowAttack()) {
            input.Press(Input::Mouse, Battlefield);
        }
        co_await HalfATap;
        // Released even if nothing was pressed this time. Two waits of 0.05 seconds make ten taps
        // a second.
        input.Release(Input::Mouse, Battlefield);
        co_await HalfATap;
    }
}

}  // namespace scrapline
