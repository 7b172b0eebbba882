#pragma once

#include <vector>

#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

class ButtonCompanion;

// Keeps the companions' buttons, and the companions themselves, in step with the save.
class UIButtonCompanions : public Component {
public:
    [[nodiscard]] static bool IsPurchased(CompanionType type);

    void UpdateData();
    void UpdateButtons();
    void UpdateControllers();

    std::vector<Handle<ButtonCompanion>> companionButtons;
};

}  // namespace scrapline
