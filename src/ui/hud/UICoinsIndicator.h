#pragma once

#include "data/Shortcuts.h"
#include "ui/hud/UIMultiplierIndicator.h"

namespace scrapline {

// The gauge of the coin multiplier.
class UICoinsIndicator : public UIMultiplierIndicator {
private:
    [[nodiscard]] Countdown ReadCountdown() const override {
        return {Saved().coinMultiplierCountdown, Saved().maxCoinMultiplierCountdown};
    }
};

}  // namespace scrapline
