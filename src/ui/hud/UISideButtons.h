#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Button;
class Image;
class Label;

// The buttons around the fight that open the menus, their badges, and the button that is held for rage. It also keeps
// the hint line in step with the kills that the next level still needs.
class UISideButtons : public Component {
public:
    void UpdateData();

    void OpenMap();
    void OpenSettings();
    void OpenInApps();
    void OpenUpgradeUI();
    void OpenForgeUI();
    void OpenCustomizePopup();
    void OpenTasksPopup();
    void OpenPrestigePopup();

    void PressedRageButton();
    void ReleasedRageButton();
    void ShowNewEnemyNotification();

    Required<SceneObject> notificationMap{this, "notificationMap"};
    Required<SceneObject> notificationQuests{this, "notificationQuests"};
    Required<SceneObject> notificationCustomize{this, "notificationCustomize"};
    Required<SceneObject> notificationPrestige{this, "notificationPrestige"};
    Required<Button> prestigeButton{this, "prestigeButton"};
    Required<Button> shopObject{this, "shopObject"};
    Required<Button> multipliersButton{this, "multipliersButton"};  // opens together with the shop
    Required<Button> tasksButton{this, "tasksButton"};
    Required<Button> customizeButton{this, "customizeButton"};
    Handle<SceneObject> tasksBannerObject;

    Required<SceneObject> rageButton{this, "rageButton"};
    Required<Animator> rageButtonAnimator{this, "rageButtonAnimator"};
    Required<Label> rageActiveTimeText{this, "rageActiveTimeText"};
    Required<Label> rageTimeText{this, "rageTimeText"};
    Required<Image> rageCountdownFill{this, "rageCountdownFill"};
    Required<SceneObject> rageTooltip{this, "rageTooltip"};

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void UpdatePrestigeBadge();
    void UpdateRageButton();
    void OnNewEnemy(bool forceShow);
    void OnEnemyUnlock(int toDestroy, int destroyed);
    void OnEnemyChange() { HideHint(); }
    // The hint stays up while the chainsaw runs.
    void OnChainsawActivated() {}
    void OnChainsawDeactivated();
    void HideHint();

    EventSubscriptions _events{this};
    bool _newEnemyNotifShown = false;
};

}  // namespace scrapline
