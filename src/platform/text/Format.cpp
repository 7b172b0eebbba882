/*
 * Fills patterns with values and writes single values. FormatList copies plain text and gives the
 * inside of each brace pair to AppendPlaceholder, which splits it into index, width and format.
 * ValueWriter then chooses by the argument's type: numbers with a format become Digits plus a
 * NumberLayout and meet in AppendDigits, while texts are copied and ignore their format.
 * Separators come from the culture that is current during the call.
 */
#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text/Digits.h"

namespace scrapline {
namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
// 0.0001 is still written plainly, while 0.00001 becomes "1E-05".
constexpr int SmallestPlainExponent = -4;
constexpr int DefaultDecimals = 2;
// Patterns come from the configuration, so nothing in them may ask for a text of any length.
constexpr int MaxDecimals = 99;
constexpr int MaxWidth = 999;

// Both format families are reduced to this. Zeros fill up to the minimums, and maxDecimals decides
// where the number is rounded.
struct NumberLayout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Spaces around the number are allowed. Empty text and numbers outside int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    int value = 0;
    const auto result = std::from_chars(text.data() + first, end, value);
    // from_chars stops quietly at the first character that is no digit, so "2x" is caught only by
    // comparing the end.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// Cuts the text at the first separator and returns what followed it.
std::optional<std::string_view> SplitOff(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// A lone letter means two decimals. Minimum and maximum are equal, so "F2" writes 3 as "3.00".
NumberLayout ParseStandard(std::string_view format) {
    const std::optional<int> decimals = format.size() == 1 ? DefaultDecimals : ParseInt(format.substr(1));
    if (!decimals || *decimals < 0 || *decimals > MaxDecimals) {
        throw FormatError("Unknown number format: " + std::string(format));
    }
    return {.minDecimals = *decimals, .maxDecimals = *decimals, .grouped = format[0] == 'N' || format[0] == 'n'};
}

// Whatever stands before or after the picture's digits is copied.
NumberLayout ParsePicture(std::string_view format) {
    // The point may open a picture but not close it: in "0." it becomes part of the suffix.
    const auto first = format.find_first_of("0#.");
    const auto last = format.find_last_of("0#");
    if (last == std::string_view::npos) {
        throw FormatError("Unknown number format: " + std::string(format));
    }
    std::string_view whole = format.substr(first, last + 1 - first);
    const std::string_view decimals = SplitOff(whole, '.').value_or("");
    if (whole.find_first_not_of("0#,") != std::string_view::npos ||
        decimals.find_first_not_of("0#") != std::string_view::npos) {
        throw FormatError("Unknown number format: " + std::string(format));
    }
    // Places count as required from the first 0 on, commas left out: "#,##0" needs one whole
    // digit, "0,0" needs two, and "#" none, so it writes zero as an empty text.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minWhole = static_cast<int>(std::ssize(required) - std::ranges::count(required, ',')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = format.substr(0, first),
            .suffix = format.substr(last + 1)};
}

// The format must not be empty, since its first letter is read; both callers test that first.
NumberLayout ParseLayout(std::string_view format) {
    const bool standard = std::string_view("NnFf").find(format[0]) != std::string_view::npos;
    return standard ? ParseStandard(format) : ParsePicture(format);
}

// Takes the digits by value because it rounds them. With "N2" in en-US, 1234.5 has four whole
// digits, gets a separator after the power 3 and a zero for the second decimal: "1,234.50".
void AppendDigits(std::string& out, Digits digits, const NumberLayout& layout) {
    const Culture& culture = Culture::Current();
    digits.Round(layout.maxDecimals);
    // Asked after rounding, so that -0.004 with two decimals gives "0.00" without a minus.
    if (digits.IsNegative()) {
        out += '-';
    }
    out += layout.prefix;
    for (int power = std::max(digits.WholeCount(), layout.minWhole) - 1; power >= 0; --power) {
        out += digits.At(power);
        if (layout.grouped && power > 0 && power % 3 == 0) {
            out += culture.groupSeparator;
        }
    }
    const int decimals = std::max(digits.DecimalCount(), layout.minDecimals);
    if (decimals > 0) {
        out += culture.decimalSeparator;
    }
    for (int place = 1; place <= decimals; ++place) {
        out += digits.At(-place);
    }
    out += layout.suffix;
}

// The exponent must be read before DropExponent moves the point. With 15 digits of precision, 1e14
// is written out and 1e15 becomes "1E+15".
void AppendGeneral(std::string& out, Digits digits, int precision) {
    const int exponent = digits.Exponent();
    const bool scientific = exponent >= precision || exponent < SmallestPlainExponent;
    if (scientific) {
        digits.DropExponent();
    }
    AppendDigits(out, digits, {.maxDecimals = MaxDecimals});
    if (scientific) {
        out += exponent < 0 ? "E-" : "E+";
        out += std::abs(exponent) < 10 ? "0" : "";
        out += std::to_string(std::abs(exponent));
    }
}

void AppendReal(std::string& out, double number, int precision, std::string_view format) {
    // Infinities and NaN have no digits to lay out, so they skip the format.
    if (!std::isfinite(number)) {
        out += std::isnan(number) ? "NaN" : number < 0.0 ? "-Infinity" : "Infinity";
        return;
    }
    char text[32];
    // The precision counts the digits after the first one, hence the minus one. This first
    // rounding hides binary noise: 2.675 is stored slightly too low, but yields the digits 2675,
    // and "F2" then gives 2.68.
    const char* end = std::to_chars(text, std::end(text), number, std::chars_format::scientific, precision - 1).ptr;
    const Digits digits(std::string_view(text, end));
    if (format.empty()) {
        AppendGeneral(out, digits, precision);
    } else {
        AppendDigits(out, digits, ParseLayout(format));
    }
}

void AppendExact(std::string& out, std::string_view number, std::string_view format) {
    if (!format.empty()) {
        AppendDigits(out, Digits(number), ParseLayout(format));
        return;
    }
    // Without a format the text stays as it is, trailing zeros included, and just the point
    // changes: 12.970 is "12,970" in German.
    const auto decimals = SplitOff(number, '.');
    out += number;
    if (decimals) {
        out += Culture::Current().decimalSeparator;
        out += *decimals;
    }
}

struct ValueWriter {
    void operator()(std::int64_t number) const { AppendExact(out, std::to_string(number), format); }
    void operator()(double number) const { AppendReal(out, number, DoubleDigits, format); }
    void operator()(float number) const { AppendReal(out, number, FloatDigits, format); }
    void operator()(const Decimal& number) const { AppendExact(out, number.ToString(), format); }
    void operator()(std::string_view text) const { out += text; }

    std::string& out;
    std::string_view format;
};

// Pads what was written from `start` on: on the left for a positive width, on the right for a negative one.
void Pad(std::string& out, std::size_t start, int width) {
    // UTF-8 continuation bytes are not counted, so a no-break space or an accented letter takes
    // one column rather than two.
    const auto startsCharacter = [](char c) { return (c & 0xC0) != 0x80; };
    const auto missing = std::abs(width) - std::ranges::count_if(std::string_view(out).substr(start), startsCharacter);
    if (missing > 0) {
        out.insert(width > 0 ? start : out.size(), missing, ' ');
    }
}

void AppendPlaceholder(std::string& out, std::string_view placeholder, std::span<const FormatArg> args) {
    // The format is split off first because it may hold a comma itself: "0:0,0" would otherwise be
    // read as having a width. What remains after both cuts is the index.
    const std::string_view format = SplitOff(placeholder, ':').value_or("");
    const auto width = ParseInt(SplitOff(placeholder, ',').value_or("0"));
    const auto index = ParseInt(placeholder);
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth) {
        throw FormatError("A placeholder is malformed");
    }
    if (*index < 0 || *index >= std::ssize(args)) {
        throw FormatError("There is no argument " + std::to_string(*index));
    }
    // Padding must measure this argument alone, not the text already written before it.
    const std::size_t start = out.size();
    std::visit(ValueWriter{out, format}, args[*index].value);
    if (*width != 0) {
        Pad(out, start, *width);
    }
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    std::visit(ValueWriter{out, format}, value.value);
    return out;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size());
    while (true) {
        const auto brace = std::ranges::find_if(pattern, [](char c) { return c == '{' || c == '}'; });
        out.append(pattern.begin(), brace);
        pattern = {brace, pattern.end()};
        if (pattern.empty()) {
            return out;
        }
        // Doubled braces are tested before placeholders, so "{{{0}}}" with 7 gives "{7}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            out += pattern[0];
            pattern.remove_prefix(2);
            continue;
        }
        const auto close = pattern.find('}');
        // A closing brace at the front has no opening one. The first closing brace ends a
        // placeholder, so a format cannot contain one.
        if (close == 0 || close == std::string_view::npos) {
            throw FormatError("A brace has no partner");
        }
        AppendPlaceholder(out, pattern.substr(1, close - 1), args);
        pattern.remove_prefix(close + 1);
    }
}

}  // namespace scrapline
