/*
 * Sets up a plain, predictable fight through configuration edits and a prepared save, then plays
 * it by tapping. The constructor, the patches and Wear change only the built-in configuration and
 * `save`, so they must run before StartFight. From then on Target finds the enemy in front, Shoot
 * and Slay act on it, and Untouched compares it with an earlier reading from WatchFront.
 */
#include "support/FightTest.h"

#include <nlohmann/json.hpp>

#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {

using Json = nlohmann::ordered_json;

FightTest::FightTest() {
    Json levels = Json::array();
    for (int id = 0; id < LevelCount; ++id) {
        levels.push_back(Json::parse(R"({"hp": 25, "shield": 0, "reward": 8, "damage": 0, "attack_interval": 2,
                                         "destroy_to_unlock_next": 3, "no_of_enemies": [1]})"));
        levels.back()["id"] = id;
    }
    Configure("/game_data/enemies/0", levels.dump());
    Configure("/game_data/customize_items", "[]");
    PatchSettings(R"({"auto_swing_multiplicator": 0, "player_hp": 1000})");
    // `save` was initialised before this body ran, from the player_hp configured then, so its
    // health has to follow the new 1000.
    save.health = 1000.0;
}

// Merges the same patch into each level: {"hp": 50} leaves the reward at 8, a null removes a key,
// and an array replaces the old one whole.
void FightTest::PatchLevels(std::string_view patch) {
    Json levels = Json::parse(ConfigText())["game_data"]["enemies"][0];
    for (Json& level : levels) {
        level.merge_patch(Json::parse(patch));
    }
    Configure("/game_data/enemies/0", levels.dump());
}

void FightTest::PatchSettings(std::string_view patch) {
    PatchConfig(R"({"game_data": {"settings": )" + std::string(patch) + "}}");
}

// The counter gives the first item category 0 and id 1, the second category 1 and id 2, so no item
// takes another's place. The item has to be in the configuration as well as in the save.
void FightTest::Wear(BonusType type, int amount) {
    const auto category = static_cast<ItemCategory>(_itemsWorn++);
    const auto id = static_cast<ItemName>(_itemsWorn);
    const Json item{
        {"id", id}, {"category", category}, {"bonus_type", type}, {"bonus_amount", amount}, {"enabled", true}};
    // The "-" appends to the array, which the constructor has emptied.
    Configure("/game_data/customize_items/-", item.dump());
    save.unlockedItems.push_back({.id = id, .category = category});
    save.equippedItemsSaveData[category] = id;
}

void FightTest::StartFight() {
    Start(save);
    Wait(1.0);
}

EnemyController& FightTest::Target() {
    if (!WaitUntil([] { return EnemyManager::Instance->FirstLiveEnemy() != nullptr; })) {
        throw DriveError("No enemy came");
    }
    return *EnemyManager::Instance->FirstLiveEnemy();
}

void FightTest::Shoot(int times) {
    for (int i = 0; i < times; ++i) {
        Tap(OpenGround);
        Step(3);
    }
}

void FightTest::Slay(int enemies) {
    // At 10 damage a shot, 25 hit points take three shots, so the limit only ends a fight in which
    // the shots do no good.
    constexpr int mostShots = 100;
    for (int i = 0; i < enemies; ++i) {
        // A handle can be tested after the enemy is gone, which a reference cannot.
        const Handle<EnemyController> enemy = Target();
        for (int shots = 0; enemy && enemy->IsAlive(); ++shots) {
            if (shots == mostShots) {
                throw DriveError("The enemy does not fall");
            }
            Shoot();
        }
    }
}

void FightTest::WaitForCoins() {
    Wait(2.0);
}

FightTest::Front FightTest::WatchFront() {
    EnemyController& enemy = Target();
    return {.enemy = enemy, .health = enemy.Health(), .deaths = TimesHeard("enemy_die")};
}

testing::AssertionResult FightTest::Untouched(const Front& front) const {
    if (const int deaths = TimesHeard("enemy_die") - front.deaths; deaths != 0) {
        return testing::AssertionFailure() << deaths << (deaths == 1 ? " enemy fell" : " enemies fell");
    }
    if (!front.enemy || !front.enemy->IsAlive()) {
        return testing::AssertionFailure() << "the enemy in front is gone";
    }
    if (front.enemy->Health() != front.health) {
        return testing::AssertionFailure()
               << "the enemy in front went from " << front.health << " to " << front.enemy->Health();
    }
    return testing::AssertionSuccess();
}

UpgradeSaveData& FightTest::Stat(UpgradeType type) {
    return UpgradeHelper::Record(type);
}

}  // namespace scrapline
