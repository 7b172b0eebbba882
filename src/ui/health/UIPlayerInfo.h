/*
 * Declares the widget for health and weapon damage, which refreshes itself on events and can also
 * be redrawn from outside.
 */
#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Image;
class Label;

// The soldier's health bar and the damage of his gun.
class UIPlayerInfo : public Component {
public:
    void UpdateData();
    // Lasts only until the next UpdateData, which sets the visibility again from
    // PlayerHealth::IsAtStake.
    void HidePlayerHp();

    Required<Label> playerHpText{this, "playerHpText"};
    Required<Label> weaponDamageText{this, "weaponDamageText"};
    Required<SceneObject> healthObject{this, "healthObject"};
    Required<Image> progressBar{this, "progressBar"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpgrade(UpgradeType type);

    EventSubscriptions _events{this};
};

}  // namespace scrapline
