#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;

// Shows the prestige points that are owned and those that wait to be claimed, and decides whether the leaderboard's
// button is there.
class UIPrestigeHud : public Component {
public:
    void UpdateData();
    void OpenSettings();
    void OpenPrestige();
    void OpenLeaderboard();

    Required<Animator> prestigeAnimator{this, "prestigeAnimator"};
    Required<Label> textPrestige{this, "textPrestige"};
    Required<Label> prestigePointsText{this, "prestigePointsText"};
    Required<Label> textPrestigeToClaim{this, "textPrestigeToClaim"};
    Required<Label> prestigePointsToClaimText{this, "prestigePointsToClaimText"};
    Required<SceneObject> notificationPrestige{this, "notificationPrestige"};
    Required<SceneObject> prestigeContainerObject{this, "prestigeContainerObject"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPrestigePointsGained();
    void OnNewEnemy(bool forceShow);

    EventSubscriptions _events{this};
};

}  // namespace scrapline
