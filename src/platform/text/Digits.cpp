/*
 * Reads a number's text into significant digits without zeros at either end, plus the position of
 * the point. The value is 0.ddd times ten to the power of _point, so "-12.50" is stored as 125
 * with point 2. Zero has no digits at all.
 */
#include "platform/text/Digits.h"

#include <algorithm>
#include <charconv>

namespace scrapline {

Digits::Digits(std::string_view text) : _negative(text.starts_with('-')) {
    text.remove_prefix(_negative ? 1 : 0);
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        // from_chars does not accept a plus sign, so it is skipped.
        const std::string_view exponent = text.substr(text[e + 1] == '+' ? e + 2 : e + 1);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), _point);
        text = text.substr(0, e);
    }
    _point += static_cast<int>(std::min(text.find('.'), text.size()));
    for (const char c : text) {
        if (c == '0' && _count == 0) {
            // Each leading zero moves the point left: "0.05" ends as digit 5 with point -1.
            --_point;
        } else if (c != '.') {
            _digits.at(_count++) = c;
        }
    }
    TrimTrailing('0');
}

void Digits::Round(int decimals) {
    const int kept = _point + decimals;
    if (kept >= _count) {
        return;
    }
    const bool up = kept >= 0 && _digits[kept] >= '5';
    _count = std::max(kept, 0);
    // When rounding up, nines would carry, so they are dropped and the digit before them grows.
    // 9.99 to one decimal loses every digit and becomes 1 with point 2, which is 10.
    TrimTrailing(up ? '9' : '0');
    if (up && _count > 0) {
        ++_digits[_count - 1];
    } else if (up) {
        _digits[_count++] = '1';
        ++_point;
    }
}

char Digits::At(int power) const {
    const int index = _point - 1 - power;
    return index >= 0 && index < _count ? _digits[index] : '0';
}

void Digits::TrimTrailing(char digit) {
    while (_count > 0 && _digits[_count - 1] == digit) {
        --_count;
    }
}

}  // namespace scrapline
