#pragma once

#include "data/Cost.h"
#include "platform/engine/Component.h"

namespace scrapline {

// The one gate to the player's coins (soft), skipits (hard), gems and prestige points. The balances live in the save;
// the wallet announces their changes. A spend that the balance does not cover does nothing.
class WalletManager : public Component {
public:
    static inline Handle<WalletManager> Instance;

    [[nodiscard]] bool HasSoft(double amount) const;
    [[nodiscard]] bool HasHard(double amount) const;
    [[nodiscard]] bool HasGems(double amount) const;
    [[nodiscard]] bool HasPrestige(double amount) const;
    [[nodiscard]] bool CanAfford(const Cost& cost) const;

    void AddSoft(double amount);
    void AddHard(double amount);
    void AddGems(double amount);
    void AddPrestige(double amount);

    void SpendSoft(double amount);
    void SpendHard(double amount);
    void SpendGems(double amount);
    void SpendPrestige(double amount);

    // Pays each currency on its own, so ask `CanAfford` first.
    void Spend(const Cost& cost);

private:
    void Awake() override;
};

}  // namespace scrapline
