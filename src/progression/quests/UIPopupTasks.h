/*
 * Declares a popup that fills a container with rows copied from a template, and shows a separate
 * object when the save holds no quests.
 */
#pragma once

#include <vector>

#include "core/popups/UIPopup.h"
#include "platform/engine/Template.h"

namespace scrapline {

class UITaskItem;

// The list of the quests in play.
class UIPopupTasks : public UIPopup {
public:
    // Can be called repeatedly, as it discards the existing rows first.
    void UpdateData();

    RequiredTemplate<UITaskItem> taskItemTemplate{this, "taskItemTemplate"};
    Required<SceneObject> taskListContainer{this, "taskListContainer"};
    Required<SceneObject> allTasksCompletedObject{this, "allTasksCompletedObject"};
    std::vector<Handle<UITaskItem>> taskItems;

private:
    void OnEnable() override;
};

}  // namespace scrapline
