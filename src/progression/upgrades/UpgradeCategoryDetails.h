#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Cost.h"
#include "data/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"

#include <string>

namespace scrapline {

class Button;
class Image;
class Label;

// One row of the upgrade dialog: a stat, what its next level costs and brings, and the purchase itself. A wider damage
// range has a price of its own, as it makes the forge less lucky and dearer and the next gun slower.
class UpgradeCategoryDetails : public Component {
public:
    // The price of reaching a level, counted from 1 as the player sees it.
    [[nodiscard]] Cost CalculateUpgrade(int upgradeLevel) const;
    [[nodiscard]] double GetNextUpgradeValue() const;
    [[nodiscard]] static double GetNextUpgradeValueForUpgradeType(UpgradeType type, const UpgradeSaveData& upgrade);
    [[nodiscard]] static double GetMaxMinValueForLevel(int level);
    [[nodiscard]] static bool CanFreeUpgrade();

    void SetupUpgrade();
    void UpdateData();
    // Makes the buy button follow the wallet and the tutorial.
    void CanAfford();

    void OnUpgradeClick();
    void OnFreeUpgradeClick();
    void OnForgeClick();
    void UpgradeItem(bool freeUpgrade);

    UpgradeType upgradeType = UpgradeType::Fitness;
    std::string upgradeKey;  // the prefix of the row's translation keys
    Sprite upgradeSprite;
    Required<Image> icon{this, "icon"};
    Required<Label> categoryNameText{this, "categoryNameText"};
    Required<Label> categoryDescriptionText{this, "categoryDescriptionText"};
    Required<Label> levelText{this, "levelText"};
    Required<Label> statsText{this, "statsText"};
    Required<Label> nextUpgradeCostText{this, "nextUpgradeCostText"};
    Required<Button> upgradeButton{this, "upgradeButton"};
    Required<SceneObject> pressedObject{this, "pressedObject"};
    // The two halves of `statsText`, for a row that shows them apart.
    Handle<Label> currentUpgradeValueText;
    Handle<Label> nextUpgradeValueText;
    Handle<SceneObject> freeUpgradeButtonObject;
    Handle<Label> freeUpgradeText;
    Handle<SceneObject> tooltipObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpgradeExecuted(UpgradeType bought);

    [[nodiscard]] UpgradeSaveData& Upgrade() const;
    [[nodiscard]] Cost NextPrice() const;
    [[nodiscard]] std::string ValueText(double value) const;
    [[nodiscard]] std::string KeptTradingText() const;
    [[nodiscard]] std::string PriceText() const;

    void RaiseLevel();
    static void CheckLuckLevelDiffChange();
    static void IncreaseFitnessLevelDiffThreat();
    static void CheckBlacksmithLevelDiffChange();
    void CheckQuest() const;
    Routine ShowPressed();

    EventSubscriptions _events{this};
    RoutineHandle _pressedRoutine;
};

}  // namespace scrapline
