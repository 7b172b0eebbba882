#pragma once

#include <string_view>

namespace scrapline {

// How a region writes numbers. The current culture follows the device, whatever language the texts are in.
struct Culture {
    // Takes a locale name such as "de_DE.UTF-8" or "fr-FR". Only its language counts; unknown ones give "en-US".
    [[nodiscard]] static const Culture& FromLocale(std::string_view locale);

    [[nodiscard]] static const Culture& Current();
    static void SetCurrent(std::string_view locale);

    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
};

}  // namespace scrapline
