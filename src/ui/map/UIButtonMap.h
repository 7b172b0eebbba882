#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

class Button;
class Image;
class Label;
struct EnemyData;
struct EnemyInfo;

// One level on the map. Going to the newest level is also what opens the game's features, one after another.
class UIButtonMap : public Component {
public:
    void Setup(int i, const EnemyData& e, Vec2 position);
    void UpdateState();
    void OnClick();

    Required<Button> button{this, "button"};
    Required<Image> icon{this, "icon"};
    // Labels of the button's own that it leaves as they are. The map's numbers are painted on the road.
    Handle<Label> textLevel;
    Handle<Label> textName;
    Handle<Label> textShield;
    Required<SceneObject> notificationObject{this, "notificationObject"};
    Required<SceneObject> completedObject{this, "completedObject"};
    Required<SceneObject> selectedObject{this, "selectedObject"};
    const EnemyData* enemyData = nullptr;
    int index = 0;
    bool active = false;

private:
    [[nodiscard]] const EnemyInfo* Info() const;
    [[nodiscard]] bool IsFirstVisit() const;
    void GoToLevel();
    void UnlockFeatures() const;
};

}  // namespace scrapline
