#pragma once

#include <array>
#include <string_view>

namespace scrapline {

// A number as its significant decimal digits and the place of its point. Formats round these digits rather than the
// binary value, so that 1.005 gives 1.01 as a reader expects.
class Digits {
public:
    // Takes a plain or scientific number of at most 32 significant digits, such as "-12.50" or "1.2e+05".
    explicit Digits(std::string_view text);

    // Halves go away from zero.
    void Round(int decimals);

    // The digit that stands for that power of ten.
    [[nodiscard]] char At(int power) const;

    [[nodiscard]] bool IsNegative() const { return _negative && _count > 0; }
    [[nodiscard]] int Exponent() const { return _count > 0 ? _point - 1 : 0; }
    [[nodiscard]] int WholeCount() const { return _count > 0 && _point > 0 ? _point : 0; }
    [[nodiscard]] int DecimalCount() const { return _count > 0 && _count > _point ? _count - _point : 0; }

    // Moves the point to just after the first digit.
    void DropExponent() { _point = 1; }

private:
    void TrimTrailing(char digit);

    std::array<char, 32> _digits{};
    int _count = 0;
    int _point = 0;
    bool _negative = false;
};

}  // namespace scrapline
