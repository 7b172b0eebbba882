#pragma once

namespace scrapline {

struct InAppData;

// What a pack holds for this player now, prestige bonuses included. The shop shows this and a purchase grants it.
struct PackContents {
    struct Share {
        double amount = 0.0;
        double bonus = 0.0;  // percent, already in the amount
    };

    explicit PackContents(const InAppData& pack);

    Share skipits;
    Share gems;
    Share coins;
};

}  // namespace scrapline
