/*
 * Sets up a calm, predictable fight for tests to build on. The constructor only prepares the
 * configuration and the save; a test may still change either before StartFight launches the game
 * with them. The remaining helpers need that running game.
 */
#pragma once

#include <string>

#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "support/GameTest.h"

namespace scrapline {

// A soldier with 1000 health and a gun of 10 that never fires by itself, before one harmless enemy that takes a million
// to fell.
class SoldierTest : public GameTest {
protected:
    static constexpr Vec2 OpenSky{360.0F, 690.0F};

    SoldierTest() {
        Set("player_hp", "1000");
        Set("auto_swing_multiplicator", "0");
        SetEnemy("hp", "1000000");
        SetEnemy("shield", "0");
        SetEnemy("damage", "0");
        SetEnemy("no_of_enemies", "[1]");
        save = TutorialDone();
        save.weaponDamage = 10.0;
    }

    // Values are JSON text, so a number is passed as "1000" and a list as "[1]".
    void Set(const std::string& setting, std::string_view json) { Configure("/game_data/settings/" + setting, json); }
    void SetEnemy(const std::string& key, std::string_view json) { Configure("/game_data/enemies/0/0/" + key, json); }

    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on, marked as failed.
    void StartFight() {
        Start(save);
        ASSERT_TRUE(WaitUntil([] { return EnemyManager::Instance->FirstLiveEnemy() != nullptr; }));
    }

    // Needs an enemy in front, so call it after StartFight. One hit of 10 gives 1000000 - 999990 =
    // 10.
    [[nodiscard]] static double DamageDealt() {
        const EnemyController& enemy = *EnemyManager::Instance->FrontEnemy();
        return enemy.MaxHealth() - enemy.Health();
    }

    [[nodiscard]] bool Appears(std::string_view name, double limit = DefaultLimit) {
        return WaitUntil([name] { return IsVisible(name); }, limit);
    }

    // Also true at once if the name was never on show.
    [[nodiscard]] bool Leaves(std::string_view name, double limit = DefaultLimit) {
        return WaitUntil([name] { return !IsVisible(name); }, limit);
    }

    void VisitMap(double seconds) {
        Press("BottomBar/Map");
        Wait(seconds);
        Press("MapDialog/Panel/Close");
        ASSERT_TRUE(Leaves("MapDialog"));
    }

    SaveData save;
};

}  // namespace scrapline
