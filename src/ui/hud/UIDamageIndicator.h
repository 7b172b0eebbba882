#pragma once

#include "data/Shortcuts.h"
#include "ui/hud/UIMultiplierIndicator.h"

namespace scrapline {

// The gauge of the damage multiplier.
class UIDamageIndicator : public UIMultiplierIndicator {
private:
    [[nodiscard]] Countdown ReadCountdown() const override {
        return {Saved().damageMultiplierCountdown, Saved().maxDamageMultiplierCountdown};
    }
};

}  // namespace scrapline
