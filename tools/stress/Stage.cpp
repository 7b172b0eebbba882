/*
 * Reads the built-in configuration once and keeps it in two forms: as JSON, from which edited
 * copies are given out, and as parsed game data, from which saves are worked out. A save starts
 * from a player past the tutorial, is fitted to the enemy of the wanted level, and then gets
 * features and possessions. The same level and the same state of the random generator give the
 * same save.
 */
#include "stress/Stage.h"

#include "data/ConfigReader.h"
#include "data/PrestigeUpgradeId.h"
#include "platform/desktop/files/Folders.h"
#include "stress/TestBed.h"
#include "support/Players.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

// Applied as a merge patch: keys not named here keep their values, also inside "ads_settings",
// while an array is replaced whole.
constexpr char BriskSettings[] = R"({
    "ads_settings": {"min_timer": 2, "max_timer": 6},
    "chainsaw_appear_timer": [8, 20],
    "bubble_min_time": 3, "bubble_max_time": 9,
    "rate_popup_after_successful_forge": 1, "rate_popup_repeat_if_negative": 2
})";

Json& SettingsOf(Json& document) {
    return document.at("game_data").at("settings");
}

}  // namespace

Stage::Stage() {
    const std::string text = ReadWholeFile(AssetFolder() + "/data.json");
    _document = Json::parse(text);
    // Parsed from the file as it stands, so saves are worked out without the shortened waits.
    _content = ReadConfig(text).gameData;
}

Json Stage::BriskDocument() const {
    Json document = _document;
    SettingsOf(document).merge_patch(Json::parse(BriskSettings));
    return document;
}

void Stage::ScriptOpening(Json& document) {
    // Unlike `at`, the brackets add the key if the document lacks it.
    SettingsOf(document)["first_enemy_special_test"] = true;
}

int Stage::LastLevel() const {
    // Levels count from zero: with 20 enemies in the first list, the last level is 19.
    return static_cast<int>(_content.enemies.front().size()) - 1;
}

SaveData Stage::PlayerAt(int level, Random& random) const {
    // Throws for a level outside the list; a negative one becomes a huge index and throws too.
    const EnemyData& enemy = _content.enemies.front().at(static_cast<std::size_t>(level));
    SaveData save = PlayerPastTheTutorial(_content.settings.playerHp);
    save.lastSave = TestBed::StartTime;
    save.level = save.curLevel = save.newestLevelOpenedLevel = level;
    // Two short of the number that opens the next level: if 10 are needed, 8 are counted.
    save.enemiesDefeatedData = {{.level = level, .amount = enemy.destroyToUnlockNext - 2}};
    // Two such shots outweigh shield and health together. With a shield of 20 and 100 health, one
    // does 70 and two do 140, against 120.
    save.weaponDamage = enemy.shield + enemy.hp / 2.0;
    save.softAmount = save.maxSoftAmount = enemy.reward * 1000.0;
    // Must follow the level and precede the possessions, which depend on the prestige and quest
    // switches set here.
    GrantFeatures(save);
    GrantPossessions(save, random);
    return save;
}

// The map switches these on as the player gets to their levels.
void Stage::GrantFeatures(SaveData& save) const {
    const SettingsData& settings = _content.settings;
    save.streakUnlocked = save.level >= settings.streakAppearMinLevel;
    save.questsEnabled = save.questsFeatureUnlocked = save.level >= settings.questsFeatureUnlock;
    save.shopEnabled = save.level >= settings.showShopOnEnemy;
    save.adsEnabled = save.level >= settings.showAdsOnNoEnemy;
    save.prestigeEnabled = save.level >= settings.showPrestigeOnNoEnemy;
}

void Stage::GrantPossessions(SaveData& save, Random& random) const {
    save.hardAmount = save.gemsAmount = save.prestigeAmountToClaim = save.level;
    if (save.prestigeEnabled) {
        save.prestigeAmount = save.prestigeTotal = save.level * 100.0;
        for (const PrestigeUpgradeData& upgrade : _content.prestigeUpgrades) {
            // The instant kill is always owned, and any other upgrade with a chance of two in
            // three.
            if (upgrade.id == PrestigeUpgradeId::EnemyInstantKill || random.Index(3) > 0) {
                save.prestigeUpgradesSaveData.push_back({.prestigeId = upgrade.id, .level = 0});
            }
        }
    }
    for (const CustomizeItem& item : _content.customizeItems) {
        if (save.questsEnabled && random.Index(2) == 0) {
            save.unlockedItems.push_back({.id = item.id, .isNew = random.Index(2) == 0, .category = item.category});
            // A later item of the same category replaces an earlier one, so the last one granted
            // is worn, and it is always one that is unlocked.
            save.equippedItemsSaveData[item.category] = item.id;
        }
    }
}

}  // namespace scrapline
