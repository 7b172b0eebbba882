#pragma once

#include <optional>

#include "data/Enums.h"

namespace scrapline {

struct QuestData;
struct QuestSaveData;

// A quest in play: a template of the configuration and, under the same id, a record in the save.
class Quest {
public:
    // The highest level that a quest may ask for.
    static constexpr int AMOUNT_OF_SPOTS = 44;

    // Draws a goal and saves it, unless the id already has a record.
    explicit Quest(int id);

    // Null once the quest is claimed. Good until the save's list of quests changes.
    [[nodiscard]] QuestSaveData* SaveData() const;

    // The stat that a kind of quest asks the player to raise, if any.
    [[nodiscard]] static std::optional<UpgradeType> StatOf(QuestType type);
    // The reverse: `NONE` for a stat that no quest asks for.
    [[nodiscard]] static QuestType KindThatRaises(UpgradeType stat);
    // The highest level of the current map that a quest may ask for.
    [[nodiscard]] static int LastLevel();

    int questId;
    const QuestData* questData;  // null when the configuration lacks the id
};

}  // namespace scrapline
