#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "pacing/Hands.h"
#include "platform/engine/Random.h"

namespace scrapline {

// The bot's way with coins and gems. It saves for one thing at a time: a new gun when the damage range promises a
// clearly better one, otherwise a supporting stat that is cheap beside Max Damage, otherwise Max Damage.
class Shopper {
public:
    Shopper(Hands& hands, bool buysHealth, std::uint64_t seed) : _hands(hands), _buysHealth(buysHealth), _aim(seed) {}

    // Whether there is something that it wants and can pay for.
    [[nodiscard]] bool HasErrand() const;
    // Buys until the money runs out or a gun is forged, and leaves its dialog open.
    void Shop();

private:
    [[nodiscard]] bool WantsHealth() const;
    void Buy(UpgradeType stat);
    void Forge();

    Hands& _hands;
    bool _buysHealth;
    Random _aim;
};

}  // namespace scrapline
