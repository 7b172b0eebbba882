#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;

// The bar along the top: the three balances and the way to the settings.
class UITopHud : public Component {
public:
    void UpdateData();
    void OpenInApps();
    void OpenSettings();

    Required<Animator> animatorSoft{this, "animatorSoft"};
    Required<Label> textSoft{this, "textSoft"};
    Required<Label> textGems{this, "textGems"};
    Required<Label> textHard{this, "textHard"};
    Required<SceneObject> notificationSettings{this, "notificationSettings"};
    Handle<SceneObject> skipitObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SoftAnimation();
    void OnNewEnemy(bool forceShow);

    EventSubscriptions _events{this};
};

}  // namespace scrapline
