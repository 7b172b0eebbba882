#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Cost.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;

// The offer of a full heal for a share of the player's coins. It comes when health falls low and leaves when health
// has risen well again.
class UIMedicHp : public Component {
public:
    void CheckHP();
    void Setup();
    [[nodiscard]] Cost GetCost() const;
    void ClaimMedic();

    // The ends of the claiming and the closing clip.
    void OnActiveAnimationFinished();
    void Hide();

    Required<Animator> animator{this, "animator"};
    Required<Label> costText{this, "costText"};
    double lastHealth = 999.0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCost();
    void Close();

    EventSubscriptions _events{this};
    bool _leaving = false;
};

}  // namespace scrapline
