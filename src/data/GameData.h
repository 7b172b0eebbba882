#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "data/SettingsData.h"

namespace scrapline {

// Enemy ids run from 0 to one below this: the game has a template for each.
inline constexpr int EnemyTemplateCount = 45;

// One level of a map and the enemy that fills it.
struct EnemyData {
    int id = 0;
    EnvironmentType map = EnvironmentType::forest;
    std::string name;
    bool enabled = true;
    double hp = 0.0;
    double shield = 0.0;  // Subtracted from each hit.
    double reward = 0.0;
    double damage = 5.0;
    std::vector<float> scale;  // [min, max] random size.
    float attackInterval = 0.0F;
    int destroyToUnlockNext = 0;
    std::vector<int> numberOfEnemies;  // Wave sizes, used in turn.
};

// One look of the weapon.
struct AxeData {
    double damage = 0.0;  // The damage from which this look is used.
    int weapon = 0;       // Index of its sprite.
};

struct QuestData {
    int id = 0;
    std::string title;
    QuestType type = QuestType::NONE;
    int amountFrom = 0;
    int amountTo = 0;
};

// A piece of clothing and the bonus it gives.
struct CustomizeItem {
    ItemName id = ItemName::None;
    std::string title;
    std::string description;
    std::string icon;
    ItemCategory category = ItemCategory::Head;
    BonusType bonusType = BonusType::CriticalDamageChance;
    int bonusAmount = 0;
    bool enabled = false;
};

struct PrestigeUpgradeData {
    std::string id;
    std::vector<double> bonusAmount;  // By level.
    std::vector<double> cost;         // By level.
};

// A pack in the store.
struct InAppData {
    int skippable = 0;  // Skipits granted.
    float soft = 0.0F;  // Coins granted, as a multiple of the record coin balance.
    float hard = 0.0F;  // Gems granted.
    std::string title;
    std::string description;
    std::string badge;
    std::string icon;
    InAppCategory category = InAppCategory::Premium;
};

struct InAppResponse {
    std::vector<InAppData> packages;
};

// A row of the multipliers dialog.
struct Multiplier {
    std::string title;  // Also the key of its cooldown in the save.
    std::string description;
    MultiplierType type = MultiplierType::Warp;
    int costGems = 0;
    std::string durationDescription;
    int duration = 0;  // Seconds.
    int cooldown = 0;  // Seconds.
};

// Reminders of the idle reward. Titles and texts take the reward as their one argument.
struct Notifications {
    bool enabled = false;
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    std::vector<std::string> titlesNoDamage;
    std::vector<std::string> textsNoDamage;
    std::vector<float> triggerTimes;  // Seconds after leaving.
};

struct Leaderboard {
    std::string id;
    std::string and_;  // The board's id at the games service.
    std::string ios;
};

struct EnemySpeakingV2Data {
    int id = 0;
    std::vector<SpeakingData> speaking;
};

struct AchievementsGoals {
    int goal = 0;
    std::string and_;
    std::string ios;
};

struct Achievements {
    int enemyId = 0;
    AchievementType achievementType = AchievementType::Void;
    std::vector<AchievementsGoals> goals;
};

// Language code, then translation key, to text.
using TranslationTable = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// Store product ids with their packs, in the document's order, which is the shop's.
using InAppList = std::vector<std::pair<std::string, InAppData>>;

// All content and balance. A list that the document leaves out is empty.
struct GameData {
    // Null when the store has no such product.
    [[nodiscard]] const InAppData* FindInApp(std::string_view productId) const;

    std::string versionString;
    SettingsData settings;
    std::vector<QuestData> quests;
    std::vector<AxeData> weapons;
    std::vector<CustomizeItem> customizeItems;
    std::vector<PrestigeUpgradeData> prestigeUpgrades;
    TranslationTable translations;
    InAppList inapps;
    std::optional<Notifications> notifications;
    std::vector<Multiplier> multipliers;
    std::vector<std::vector<EnemyData>> enemies;  // [map][level].
    std::vector<EnemySpeakingV2Data> speaking;
    std::vector<Achievements> achievements;
    std::vector<Leaderboard> leaderboard;
    std::vector<std::vector<std::string>> speech;

    bool present = false;  // Whether the document held this record at all.
};

// The root of the configuration document.
struct GameMasterData {
    int version = 0;
    GameData gameData;
};

}  // namespace scrapline
