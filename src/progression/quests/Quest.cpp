/*
 * Turns a quest template into a saved record with a concrete goal, and matches kinds of quest with
 * the stats they ask for. Constructing a Quest draws a record only if the save has none under that
 * id, so an existing goal survives a rebuild of the quests in play. SaveData searches by id on
 * each call instead of keeping a pointer, as records move when the list changes.
 */
#include "progression/quests/Quest.h"

#include <algorithm>
#include <array>

#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Random.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {
namespace {

struct StatQuest {
    QuestType kind;
    UpgradeType stat;
};

// Searched in both directions, by StatOf and by KindThatRaises, where the first match wins. A stat
// quest without a row here would keep the bare draw as its goal in DrawRecord.
constexpr std::array StatQuests{StatQuest{QuestType::REACH_LUCK_LEVEL, UpgradeType::Luck},
                                StatQuest{QuestType::REACH_MIN_DMG_LEVEL, UpgradeType::MinDamage},
                                StatQuest{QuestType::REACH_MAX_DMG_LEVEL, UpgradeType::MaxDamage},
                                StatQuest{QuestType::REACH_TRADE_LEVEL, UpgradeType::Trading},
                                StatQuest{QuestType::REACH_BLACKSMITH_LEVEL, UpgradeType::Blacksmith},
                                StatQuest{QuestType::REACH_AUTOSWING_LEVEL, UpgradeType::Fitness}};

int LastLevelOfMap() {
    return static_cast<int>(EnemyManager::Instance->Enemies().size()) - 1;
}

// The saved level may lie beyond the map, where there is nobody to kill.
int EnemyToHunt() {
    const int level = std::min(Saved().level, LastLevelOfMap());
    // Level 10 gives 10. Level 60 on a map of 50 enemies is first capped to 49 and then gives the
    // id of entry 44, which the cap guarantees to exist.
    return level > Quest::AMOUNT_OF_SPOTS ? EnemyManager::Instance->Enemies()[Quest::AMOUNT_OF_SPOTS].id : level;
}

QuestSaveData DrawRecord(const QuestData& quest) {
    const int drawn = Random::Global().Between(quest.amountFrom, quest.amountTo);
    QuestSaveData record{.questId = quest.id, .goal = static_cast<double>(drawn)};
    if (quest.type == QuestType::KILL_ENEMY) {
        record.enemyId = EnemyToHunt();
    } else if (quest.type == QuestType::REACH_MAP_LEVEL) {
        // Counted from the current level and cut to what can be reached: 5 drawn at level 42 makes
        // 47, which becomes 44 on a long map.
        record.goal = std::min<double>(record.goal + Saved().level, Quest::LastLevel());
    } else if (quest.type == QuestType::EARN_COINS) {
        // The draw is a percentage of the coins held now: 150 drawn with 2000 coins asks for 3000.
        record.goal = Saved().softAmount * static_cast<double>(static_cast<float>(drawn)) / 100.0;
    } else if (const std::optional<UpgradeType> stat = Quest::StatOf(quest.type)) {
        // The draw itself is kept beside the absolute level: 3 drawn at stat level 12 stores 3
        // here and 15 as the goal.
        record.progressGoal = drawn;
        record.goal += UpgradeHelper::Record(*stat).level;
    }
    return record;
}

}  // namespace

Quest::Quest(int id) : questId(id), questData(CustomizeManager::Instance->GetQuestDataById(id)) {
    // An id without a template writes nothing to the save.
    if (questData != nullptr && SaveData() == nullptr) {
        Saved().questsSaveData.push_back(DrawRecord(*questData));
    }
}

QuestSaveData* Quest::SaveData() const {
    return FindFirst(Saved().questsSaveData, &QuestSaveData::questId, questId);
}

std::optional<UpgradeType> Quest::StatOf(QuestType type) {
    const StatQuest* entry = FindFirst(StatQuests, &StatQuest::kind, type);
    return entry != nullptr ? std::optional(entry->stat) : std::nullopt;
}

QuestType Quest::KindThatRaises(UpgradeType stat) {
    const StatQuest* entry = FindFirst(StatQuests, &StatQuest::stat, stat);
    return entry != nullptr ? entry->kind : QuestType::NONE;
}

int Quest::LastLevel() {
    // A map of 30 enemies gives 29, one of 60 gives 44.
    return std::min(LastLevelOfMap(), AMOUNT_OF_SPOTS);
}

}  // namespace scrapline
