/*
 * Keeps an amount as an integer and a count of decimals, so 4.99 is 499 with scale 2. Parsing and
 * adding let the integer pass 96 bits by one decimal digit at most before they check it, which 128
 * bits can hold.
 */
#include "platform/text/Decimal.h"

#include <fmt/format.h>

#include <algorithm>

namespace scrapline {

Decimal::Decimal(std::int64_t units, int scale) : _units(units), _scale(std::clamp(scale, 0, MaxScale)) {}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    if (text.empty() || text == ".") {
        return std::nullopt;
    }
    Decimal value;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        value._units = value._units * 10 + (c - '0');
        value._scale += afterPoint ? 1 : 0;
        // Checked after each digit, before the next multiplication could overflow. "5." and ".5"
        // both pass.
        if (c < '0' || c > '9' || value._units > MaxUnits || value._scale > MaxScale) {
            return std::nullopt;
        }
    }
    value._units *= negative ? -1 : 1;
    return value;
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a zero before the point: 5 with scale 2
    // becomes "005", then "0.05".
    std::string digits = fmt::format("{:0{}}", Magnitude(), _scale + 1);
    if (_scale > 0) {
        digits.insert(digits.end() - _scale, '.');
    }
    return _units < 0 ? '-' + digits : digits;
}

Decimal Decimal::operator+(const Decimal& other) const {
    Decimal sum = _scale < other._scale ? *this : other;
    Decimal finer = _scale < other._scale ? other : *this;
    // Scales must match before the units are added: 1.5 + 0.25 becomes 150 + 25 at scale 2.
    for (; sum._scale < finer._scale && sum.Magnitude() <= MaxUnits; ++sum._scale) {
        sum._units *= 10;
    }
    while (finer._scale > sum._scale) {
        finer.DropDecimal();
    }
    sum._units += finer._units;
    while (sum.Magnitude() > MaxUnits && sum._scale > 0) {
        sum.DropDecimal();
    }
    sum._units = std::clamp(sum._units, Units{-MaxUnits}, MaxUnits);
    return sum;
}

void Decimal::DropDecimal() {
    // Division cuts towards zero, so the 5 takes the number's sign: 125 gives 13 and -125 gives
    // -13.
    _units = (_units + (_units < 0 ? -5 : 5)) / 10;
    --_scale;
}

}  // namespace scrapline
