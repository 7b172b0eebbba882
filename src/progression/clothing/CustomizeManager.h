#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"
#include "progression/quests/Quest.h"

namespace scrapline {

struct CustomizeItem;

// The soldier's clothes and the quests that win them. It sums the bonuses of what he wears, keeps a fixed number of
// quests in play, and decides what a claimed quest pays.
class CustomizeManager : public Component {
public:
    static inline Handle<CustomizeManager> Instance;

    void Initialize(bool forceShow);
    // The map and the wardrobe take the whole screen, and put the fight's displays away meanwhile.
    void SetHudVisible(bool visible) const;

    [[nodiscard]] double GetBonus(BonusType type) const;
    // Rolls anew at every call.
    [[nodiscard]] double CriticalDamageBonus() const;

    [[nodiscard]] std::map<ItemCategory, ItemName>& EquippedItems() const;
    // `None` for an empty slot.
    [[nodiscard]] ItemName WornIn(ItemCategory category) const;
    [[nodiscard]] const CustomizeItem* GetCustomizeItemForId(ItemName id) const;
    [[nodiscard]] std::size_t UnlockedItemsCount() const;
    [[nodiscard]] std::size_t TotalItemsCount() const;
    void SetupEqupiedItems();
    // Puts the item on, or takes it off if it is worn.
    void ToggleItem(const CustomizeItem& item);
    // Shows a quest's reward: an item that the player lacks, or money.
    void ClaimNewItem();

    [[nodiscard]] bool IsQuestActive() const { return !currentQuests.empty(); }
    [[nodiscard]] const QuestData* GetQuestDataById(int questId) const;
    // The first quest of that kind in play, or null. Good until the quests change.
    [[nodiscard]] const Quest* GetQuest(QuestType type) const;
    [[nodiscard]] bool GetQuestType(QuestType type) const { return GetQuest(type) != nullptr; }
    // That quest's record while it is unfinished, otherwise null.
    [[nodiscard]] QuestSaveData* UnfinishedQuest(QuestType type) const;
    void StartNewQuest();
    // Counts one more forge or chainsaw run towards the quest of that kind, and finishes it at its goal.
    void CountDeed(QuestType type);
    void FinishQuest(int questId);
    void FinishQuest(QuestType type);
    void RemoveQuest(int questId);
    void ClaimNewItemAndStartNewQuest();

    std::map<BonusType, int> bonusToAmountMap;
    std::vector<Quest> currentQuests;
    Required<SceneObject> mainHudObject{this, "mainHudObject"};
    Required<SceneObject> sideButtonsObject{this, "sideButtonsObject"};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDataLoaded();
    void DropUnknownItems();
    static void GiveMoneyReward();

    void SetupQuests();
    void CheckNewEnemy(bool forceShow);
    void OnChainsawDeactivated();
    static void UpdateCustomizePopupData();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
