/*
 * Fills a task row from a saved quest record and turns a tap into opening the reward popup. Setup
 * uses the record only for its id: that leads to the quest data, its type leads to the manager's
 * quest, and the save data of that quest is what gets displayed. The quest copied at that point is
 * the one OnClick claims, so a row whose lookup failed ignores taps.
 */
#include "progression/quests/UITaskItem.h"

#include <algorithm>

#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/quests/UIPopupQuestReward.h"
#include "progression/quests/UIPopupTasks.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {
namespace {

// The ring is open at the bottom, so its fill neither starts at 0 nor ends at 1.
constexpr float RingStart = 0.09F;
// The fill runs from 0.09 to 0.91; half the progress gives 0.5 * 0.82 + 0.09 = 0.5.
constexpr float RingSpan = 0.82F;

// The kinds from here on have no rule that advances them.
bool IsInert(QuestType type) {
    // Relies on the order of QuestType, so moving or inserting a kind there can change the result.
    return type >= QuestType::UPGRADE_MIN_DMG;
}

double ProgressOf(QuestType type, const QuestSaveData& record) {
    if (IsInert(type)) {
        return 0.0;
    }
    double current = record.currentValue;
    double goal = record.goal;
    // Both sides are raised by one: a saved level of 4 with a goal of 9 gives 5 / 10 = 0.5.
    if (type == QuestType::REACH_MAP_LEVEL) {
        current = Saved().level + 1.0;
        goal += 1.0;
    } else if (const std::optional<UpgradeType> stat = Quest::StatOf(type)) {
        // Reads the live level of the stat instead of the quest's currentValue, and leaves the
        // goal as it is.
        current = UpgradeHelper::Record(*stat).level + 1.0;
    }
    // Keeps zero out of the division below; the finished flag alone then decides between full and
    // empty.
    if (goal <= 0.0) {
        return record.finished ? 1.0 : 0.0;
    }
    return std::clamp(current, 0.0, goal) / goal;
}

std::string Describe(const QuestData& quest, const QuestSaveData& record) {
    switch (quest.type) {
        case QuestType::KILL_ENEMY: {
            const auto levels = static_cast<int>(EnemyManager::Instance->Enemies().size());
            // Shown from 1 and capped at the number of enemies: id 7 among 6 enemies prints 6.
            return Translate(quest.title, std::min(SaturatingAdd(record.enemyId, 1), levels), record.goal);
        }
        case QuestType::REACH_MAP_LEVEL:
            return Translate(quest.title, record.goal + 1.0, "");
        case QuestType::EARN_COINS:
            return Translate(quest.title, NumberHelper::ReturnFormattedNumber(record.goal), "");
        default:
            return IsInert(quest.type) ? Translate(quest.title, "", "") : Translate(quest.title, record.goal, "");
    }
}

}  // namespace

void UITaskItem::Setup(const QuestSaveData& record) {
    const CustomizeManager& manager = *CustomizeManager::Instance;
    Object().name = Format("Task{0}", record.questId);
    const QuestData* data = manager.GetQuestDataById(record.questId);
    const Quest* first = data != nullptr ? manager.GetQuest(data->type) : nullptr;
    const QuestSaveData* shown = first != nullptr ? first->SaveData() : nullptr;
    const bool finished = shown != nullptr && shown->finished;
    // Set before the early return, so a row without save data is left unfinished and not
    // clickable.
    questFinishedObject->SetActive(finished);
    button->SetInteractable(finished);
    if (shown == nullptr) {
        return;
    }
    quest = *first;

    const double progress = ProgressOf(data->type, *shown);
    progressText->SetText(Format("{0}<size=70%>%", ToInt(progress * 100.0)));
    progressIcon->fillAmount = static_cast<float>(progress) * RingSpan + RingStart;
    descriptionText->SetText(Describe(*first->questData, *shown));
    if (const auto icon = kindIcons.find(data->type); icon != kindIcons.end()) {
        kindIcon->sprite = icon->second;
    }
}

void UITaskItem::OnClick() {
    if (quest) {
        PopupManager::Instance->questRewardPopup->ShowForQuest(quest->questId);
        PopupManager::Instance->tasksPopup->Close();
    }
}

}  // namespace scrapline
