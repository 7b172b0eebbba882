#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/Culture.h"
#include "platform/text/Decimal.h"

namespace scrapline {

// A pattern is malformed, or names an argument that was not passed.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One argument of a format. It only borrows a text, so it must not outlive the call it is passed to.
struct FormatArg {
    template <std::integral Integer>
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(double number) : value(number) {}
    FormatArg(float number) : value(number) {}
    FormatArg(const Decimal& number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, float, Decimal, std::string_view> value;
};

// Writes a number in the current culture. A double counts as its first 15 digits and a float as its first 7, and
// halves round away from zero. The formats:
//   ""                     all digits; with an exponent when very large or small
//   "N0", "F1", "F2", ...  that many decimals, N with group separators
//   "0", "00", "0,0", "0.##", ...  a picture: 0 is a digit, # an optional digit, "," asks for groups
[[nodiscard]] std::string FormatValue(const FormatArg& value, std::string_view format = {});

// Replaces each "{index}", "{index:format}" and "{index,width:format}"; "{{" and "}}" give braces.
// Throws FormatError.
[[nodiscard]] std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace scrapline
