/*
 * Turns an amount into display text in three bands: plain below a thousand, spaced groups below a
 * million, and from there a scaled number with a magnitude name. `ReturnFormattedNumber` joins the
 * two parts that `FormatNumber` yields.
 */
#include "core/text/NumberHelper.h"

#include <cmath>

#include "data/Shortcuts.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

std::string WithSpacedGroups(double amount) {
    std::string digits = FormatValue(amount, "0,0");
    std::ranges::replace_if(
        digits, [](char letter) { return letter == ',' || letter == '.'; }, ' ');
    return digits;
}

// A name of its own for a power of a thousand, or an exponent when the configuration has no names at all.
std::string MagnitudeName(int thousands) {
    const auto& names = Settings().largeNumberNames;
    if (names.empty()) {
        return Format("E+{0}", 3 * thousands);
    }
    // Names begin at a million, where `thousands` is 2 and the index 0. Beyond the list the last
    // name repeats.
    const auto index = static_cast<std::size_t>(thousands - 2);
    return index < names.size() ? Translate(names[index]) : names.back();
}

}  // namespace

FormattedNumber NumberHelper::FormatNumber(double number) {
    const double amount = std::abs(number);
    // Infinity and NaN leave here too, as their logarithm gives no usable power.
    if (amount < 1e3 || !std::isfinite(amount)) {
        return {FormatValue(amount, "N0")};
    }
    if (amount < 1e6) {
        return {WithSpacedGroups(amount)};
    }
    // For 2,500,000 the logarithm is about 6.4, floored to 6, so `thousands` is 2 and the number
    // 2.5.
    const int thousands = ToInt(std::floor(std::log10(amount))) / 3;
    return {FormatValue(amount / std::pow(10.0, 3 * thousands), "0.##"), MagnitudeName(thousands)};
}

std::string NumberHelper::ReturnFormattedNumber(double number, int sizeName, bool useStyle) {
    FormattedNumber formatted = FormatNumber(number);
    if (formatted.largeName.empty()) {
        return std::move(formatted.number);
    }
    return formatted.number + ' ' +
           (useStyle ? Format("<size={0}%>{1}</size>", sizeName, formatted.largeName) : formatted.largeName);
}

}  // namespace scrapline
