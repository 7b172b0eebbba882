#pragma once

#include "core/popups/UIPopup.h"
#include "data/Enums.h"

#include <vector>

namespace scrapline {

class Button;
class Toggle;
class UpgradeCategoryDetails;

// The dialog in which stats are bought, a row for each, on two tabs. The tutorial's third step is played inside it.
class UIPopupUpgrade : public UIPopup {
public:
    void Show() override;
    void Close() override;
    void PlayOpenSound() override;

    void ShowResearchPopup();
    void UpdateUpgradeItems();
    // Points at the next purchase of the tutorial, or ends the step when none is left.
    void CheckTutorial();

    std::vector<Handle<UpgradeCategoryDetails>> upgradeDetailItems;
    Required<Button> researchButton{this, "researchButton"};
    Required<Toggle> soldierToggle{this, "soldierToggle"};
    Required<Toggle> weaponToggle{this, "weaponToggle"};
    Required<SceneObject> teaserObject{this, "teaserObject"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWeaponTabChanged(bool on);
    void HideHealthRow();
    void GuideTutorial();
    Routine PointAt(UpgradeType stat);

    RoutineHandle _pointing;
};

}  // namespace scrapline
