#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UITransient.h"
#include "data/Cost.h"

namespace scrapline {

class Label;

// The offer of a full heal for a share of the player's coins. It comes when health falls low and leaves when health
// has risen well again.
class UIMedicHp : public UITransient {
public:
    void CheckHP();
    void Setup();
    [[nodiscard]] Cost GetCost() const;
    void ClaimMedic();

    // The end of the claiming clip.
    void OnActiveAnimationFinished() { Hide(); }

    Required<Label> costText{this, "costText"};
    double lastHealth = 999.0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCost();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
