#pragma once

#include <string>
#include <vector>

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Image;
struct PrestigeUpgradeData;
struct PrestigeUpgradeSaveData;

// One node of the prestige tree. It opens once a node before it has been bought. The side buttons ask the nodes for
// their badge long before the tree is first shown, so nothing here depends on having woken.
class UIButtonPrestige : public Component {
public:
    [[nodiscard]] const PrestigeUpgradeData* PrestigeUpgradeItem() const;
    [[nodiscard]] PrestigeUpgradeSaveData* SaveData() const;

    void Setup(std::string id);
    void UpdateData();
    void UnlockItem();
    void OnClick();

    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] double GetCost() const;
    [[nodiscard]] bool CanAfford() const;

    // Open, configured, with a level left, and within the player's means.
    [[nodiscard]] bool CanBuy() const;

    // The level that a purchase would reach, counted from 0.
    [[nodiscard]] int NextLevel() const;

    // Shows one star for each level up to and including the given one.
    static void ShowStars(const std::vector<Handle<SceneObject>>& levelStars, int level);

    std::string prestigeId;
    Handle<SceneObject> connection;
    Required<Animator> animator{this, "animator"};
    Required<Image> icon{this, "icon"};
    std::vector<Handle<SceneObject>> stars;
    std::vector<Handle<UIButtonPrestige>> unlocksButtons;
    bool isUnlocked = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
};

}  // namespace scrapline
