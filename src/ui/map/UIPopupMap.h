#pragma once

#include <optional>
#include <vector>

#include "core/popups/UIPopup.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Template.h"

namespace scrapline {

class ScrollView;
class UIButtonMap;

// The map on which the player picks a level. Its buttons are made anew at every opening.
class UIPopupMap : public UIPopup {
public:
    void Show() override;

    // For the map's clips.
    void ScrollToTarget();
    void ShowTimeline();
    void ExitSound();

    Required<SceneObject> containerMap{this, "containerMap"};
    Required<SceneObject> templateMap{this, "templateMap"};  // its children mark the levels' places, in order
    RequiredTemplate<UIButtonMap> buttonMapTemplate{this, "buttonMapTemplate"};
    Required<ScrollView> scrollRect{this, "scrollRect"};
    Required<SceneObject> scrollNotificationObject{this, "scrollNotificationObject"};
    bool showTimelineOnClose = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildButtons();
    void OnScrolled();
    Routine AwaitManualScroll();

    Handle<SceneObject> target;  // the button of the level being played
    std::optional<std::vector<Vec2>> mapCoords;
    bool _manualScroll = false;
};

}  // namespace scrapline
