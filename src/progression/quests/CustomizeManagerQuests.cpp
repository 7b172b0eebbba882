/*
 * Takes quests from the draw to their removal. SetupQuests rebuilds `currentQuests` from the save
 * and StartNewQuest fills the free places. That list and the save's `questsSaveData` are tied by
 * id and have to change together: constructing a Quest adds a missing record, and RemoveQuest
 * erases from both. Progress arrives through CountDeed and CheckNewEnemy and ends in FinishQuest,
 * but a finished quest keeps its place until it is removed.
 */
#include "progression/clothing/CustomizeManager.h"

#include <algorithm>

#include "core/popups/PopupManager.h"
#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Button.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/UIPopupTasks.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {
namespace {

// Whether the player could finish such a quest: a map goal needs a level left, a chainsaw run needs the chainsaw.
bool CanBeDone(QuestType type) {
    switch (type) {
        case QuestType::REACH_MAP_LEVEL:
            return Saved().level < Quest::LastLevel();
        case QuestType::USE_CHAINSAW:
            return PrestigeManager::Instance->OwnsChainsaw();
        default:
            return true;
    }
}

// The ids that a new quest may have: those not in play, less any that the player could never finish.
std::vector<int> DrawableQuestIds() {
    std::vector<int> ids;
    for (const QuestData& quest : Content().quests) {
        // A finished quest still has its record, so it cannot be drawn again before it is removed.
        const bool inPlay = FindFirst(Saved().questsSaveData, &QuestSaveData::questId, quest.id) != nullptr;
        if (!inPlay && CanBeDone(quest.type)) {
            ids.push_back(quest.id);
        }
    }
    return ids;
}

template <class Record>
void EraseFirst(std::vector<Record>& list, int questId) {
    if (const auto found = std::ranges::find(list, questId, &Record::questId); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void CustomizeManager::SetupQuests() {
    // The saved level counts from 0 and the unlock setting from 1: a setting of 5 is met at saved
    // level 4.
    const int levelNumber = SaturatingAdd(Saved().level, 1);
    const bool open = TotalItemsCount() > 0 && (levelNumber >= Settings().questsFeatureUnlock || Saved().questsEnabled);
    const UISideButtons& buttons = *GameManager::Instance->uiSideButtons;
    buttons.tasksButton->SetInteractable(open);
    buttons.customizeButton->SetInteractable(open);
    if (!open) {
        return;
    }
    if (levelNumber == Settings().questsFeatureUnlock) {
        Saved().questsFeatureUnlocked = true;
    }

    currentQuests.clear();
    for (QuestSaveData& record : Saved().questsSaveData) {
        if (GetQuestDataById(record.questId) == nullptr && !Content().quests.empty()) {
            record.questId = Content().quests.front().id;
        }
        // The record with this id exists already, so the constructor does not append to the list
        // being walked, which could invalidate the loop's iterators.
        currentQuests.emplace_back(record.questId);
    }
    StartNewQuest();
}

void CustomizeManager::StartNewQuest() {
    // Each pass adds one record through the Quest constructor, since a drawn id is configured and
    // not yet in play; that is what ends the loop. With 1 record and 3 places it draws twice. When
    // no id is left to draw, the remaining places stay empty.
    while (std::ssize(Saved().questsSaveData) < Settings().concurrentTasksCount) {
        const std::vector<int> ids = DrawableQuestIds();
        if (ids.empty()) {
            break;
        }
        currentQuests.emplace_back(ids[Random::Global().Index(ids.size())]);
    }
    UpdateCustomizePopupData();
}

const QuestData* CustomizeManager::GetQuestDataById(int questId) const {
    return FindFirst(Content().quests, &QuestData::id, questId);
}

const Quest* CustomizeManager::GetQuest(QuestType type) const {
    return FindFirstIf(currentQuests, [type](const Quest& quest) {
        return quest.questData != nullptr && quest.questData->type == type;
    });
}

QuestSaveData* CustomizeManager::UnfinishedQuest(QuestType type) const {
    const Quest* quest = GetQuest(type);
    QuestSaveData* record = quest != nullptr ? quest->SaveData() : nullptr;
    // Null stands for no such quest, no record or one already finished, so callers need a single
    // test.
    return record != nullptr && !record->finished ? record : nullptr;
}

void CustomizeManager::FinishQuest(int questId) {
    const Quest* quest = FindFirst(currentQuests, &Quest::questId, questId);
    if (quest == nullptr || quest->questData == nullptr) {
        Log::Warning("Quest with ID {} not found.", questId);
        return;
    }
    FinishQuest(quest->questData->type);
}

void CustomizeManager::FinishQuest(QuestType type) {
    QuestSaveData* record = UnfinishedQuest(type);
    if (record == nullptr) {
        return;
    }
    // Set before anything is announced: from here on UnfinishedQuest gives null for this kind, so
    // a repeated call cannot count the quest twice.
    record->finished = true;
    Increment(Saved().finishedQuests);
    AnalyticsManager::Instance->LogEvent("finished_quests", "amount", Saved().finishedQuests);
    EventBroker::ExecuteEvent(EventManagerEnum::QUEST_FINISHED);
    UpdateCustomizePopupData();
}

void CustomizeManager::CheckNewEnemy(bool /*forceShow*/) {
    const QuestSaveData* record = UnfinishedQuest(QuestType::REACH_MAP_LEVEL);
    // The last level is tested too, so that a saved goal beyond the map can still be met: a goal
    // of 40 where quests end at level 30 is finished at 30.
    if (record != nullptr && (Saved().level >= record->goal || Saved().level >= Quest::LastLevel())) {
        FinishQuest(QuestType::REACH_MAP_LEVEL);
    }
}

void CustomizeManager::OnChainsawDeactivated() {
    CountDeed(QuestType::USE_CHAINSAW);
}

void CustomizeManager::CountDeed(QuestType type) {
    QuestSaveData* record = UnfinishedQuest(type);
    if (record == nullptr) {
        return;
    }
    // With a goal of 3, the third deed raises 2 to 3 and finishes the quest in the same call. A
    // record already at its goal is not raised further but is still finished.
    if (record->currentValue < record->goal) {
        record->currentValue += 1.0;
        PopupManager::Instance->customizePopup->UpdateData();
    }
    if (record->currentValue >= record->goal) {
        FinishQuest(type);
    }
}

void CustomizeManager::RemoveQuest(int questId) {
    // The id has to leave both lists, or a Quest would remain whose SaveData is null. Erasing also
    // shifts later records, so pointers to them must not be kept.
    EraseFirst(Saved().questsSaveData, questId);
    EraseFirst(currentQuests, questId);
}

void CustomizeManager::ClaimNewItemAndStartNewQuest() {
    ClaimNewItem();
    // Fills only the places that are free by now, so it comes after the claim.
    StartNewQuest();
}

void CustomizeManager::UpdateCustomizePopupData() {
    UIPopupTasks& tasks = *PopupManager::Instance->tasksPopup;
    if (tasks.IsActive()) {
        tasks.UpdateData();
    }
}

}  // namespace scrapline
