#pragma once

namespace scrapline {

// A price in gems, skipits (hard) and coins (soft).
struct Cost {
    double gems = 0.0;
    double hard = 0.0;
    double soft = 0.0;
};

}  // namespace scrapline
