#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

// A reward in flight. The wallet is credited when the coin lands, not when the enemy falls.
class CoinEffect : public Component {
public:
    // Takes off from where the coin is now.
    void Setup(double reward);

    float minDuration = 1.0F;
    float maxDuration = 2.0F;

private:
    void Update() override;
    void Land();

    float duration = 0.0F;
    float timePassed = 0.0F;
    // Both in the parent's pixels, which spares every frame of the flight a conversion.
    Vec2 startPosition{0.0F};
    Vec2 targetPosition{0.0F};
    double _reward = 0.0;
};

}  // namespace scrapline
