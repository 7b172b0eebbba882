#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// Percent-escapes every byte but letters, digits and "-._~", so that the text is one value of a query or a form.
[[nodiscard]] std::string UrlEscape(std::string_view text);

}  // namespace scrapline
