/*
 * Rebuilds the whole list from the save whenever the popup is enabled or UpdateData is called.
 */
#include "progression/quests/UIPopupTasks.h"

#include "data/Shortcuts.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/quests/UITaskItem.h"

namespace scrapline {

void UIPopupTasks::OnEnable() {
    UpdateData();
}

void UIPopupTasks::UpdateData() {
    taskListContainer->DestroyChildren();
    allTasksCompletedObject->SetActive(Saved().questsSaveData.empty());
    for (const QuestSaveData& record : Saved().questsSaveData) {
        // A record whose id has no quest data gets no row.
        if (CustomizeManager::Instance->GetQuestDataById(record.questId) != nullptr) {
            taskItemTemplate.Instantiate(*taskListContainer).Setup(record);
        }
    }
}

}  // namespace scrapline
