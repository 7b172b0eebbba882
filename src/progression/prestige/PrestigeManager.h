#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

struct PrestigeUpgradeData;
struct PrestigeUpgradeSaveData;

struct PrestigeUpgradeIcon {
    std::string prestigeId;
    Sprite icon;
};

// Answers what the permanent upgrades are, which of them the player owns and what they give.
class PrestigeManager : public Component {
public:
    static inline Handle<PrestigeManager> Instance;

    // Null for an upgrade that is not owned, or not configured.
    [[nodiscard]] PrestigeUpgradeSaveData* GetPrestigeUpgradeSaveData(std::string_view prestigeId) const;
    [[nodiscard]] const PrestigeUpgradeData* GetPrestigeUpgradeData(std::string_view prestigeId) const;
    // The chainsaw comes with "enemy_instant_kill", at any level.
    [[nodiscard]] bool OwnsChainsaw() const;

    // At the owned level; 0 unless the upgrade is both owned and configured.
    [[nodiscard]] double GetPrestigeBonus(std::string_view prestigeId) const;

    // A level beyond the configured ones gives what the last of them does.
    [[nodiscard]] double BonusAtLevel(std::string_view prestigeId, int level) const;

    [[nodiscard]] Sprite GetPrestigeIcon(std::string_view prestigeId) const;

    std::vector<PrestigeUpgradeIcon> prestigeUpgradeIcons;
    Sprite defaultIcon;

private:
    void Awake() override;
};

}  // namespace scrapline
