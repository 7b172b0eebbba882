#pragma once

#include <vector>

#include "core/popups/UIPopup.h"
#include "data/Enums.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

class UIMultiplierCell;
struct Multiplier;

// How the rows of one kind look.
struct MultiplierTypeData {
    MultiplierType type = MultiplierType::Warp;
    Sprite icon;
    Color backgroundColor;
    Color glow;
};

// Sells time warps and the coin and damage multipliers for skipits.
class UIPopupMultipliers : public UIPopup {
public:
    Required<SceneObject> container{this, "container"};
    RequiredTemplate<UIMultiplierCell> cellTemplate{this, "cellTemplate"};
    std::vector<MultiplierTypeData> multiplierData;

private:
    void OnEnable() override;

    void AddRow(const Multiplier& multiplier);
};

}  // namespace scrapline
