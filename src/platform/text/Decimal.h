#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

// An exact amount of money: up to 96 bits of digits, up to 28 of them after the point. It remembers its scale, so
// 12.970 keeps its last zero.
class Decimal {
public:
    Decimal() = default;
    // Decimal(499, 2) is 4.99.
    explicit Decimal(std::int64_t units, int scale = 0);

    // Reads digits with an optional "-" and an optional ".", whatever the culture.
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);

    // The form that Parse reads. FormatValue gives the current culture's.
    [[nodiscard]] std::string ToString() const;

    // The sum has the larger scale. When it does not fit it gives up decimals, and at last stops at the limit.
    [[nodiscard]] Decimal operator+(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }

    // The scale counts: 1.0 and 1.00 differ.
    bool operator==(const Decimal&) const = default;

private:
    __extension__ using Units = __int128;

    static constexpr Units MaxUnits = (Units{1} << 96) - 1;
    static constexpr int MaxScale = 28;

    [[nodiscard]] Units Magnitude() const { return _units < 0 ? -_units : _units; }
    void DropDecimal();

    Units _units = 0;
    int _scale = 0;
};

}  // namespace scrapline
