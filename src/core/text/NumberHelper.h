#pragma once

#include <string>

namespace scrapline {

struct FormattedNumber {
    std::string number;
    std::string largeName;  // empty below a million
};

// Writes amounts the way the player sees them: without a sign, in groups of three up to a million, and from there as a
// short number with the name of its magnitude.
class NumberHelper {
public:
    [[nodiscard]] static FormattedNumber FormatNumber(double number);
    // `sizeName` is the magnitude name's size in percent, which applies with `useStyle`.
    [[nodiscard]] static std::string ReturnFormattedNumber(double number, int sizeName = 100, bool useStyle = true);
};

}  // namespace scrapline
