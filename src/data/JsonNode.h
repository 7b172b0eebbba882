#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// A value of the configuration document. The tree keeps members in the document's order and is bounded in depth and
// size, whatever the text holds.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // Throws ConfigSyntaxError or ConfigValueError. An empty text gives null.
    [[nodiscard]] static JsonNode Parse(std::string_view text);

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0.0;
    std::optional<std::int64_t> whole;  // The number again, when it is a whole one that fits.
    std::string text;
    std::string key;  // Its name in the object that holds it.
    std::vector<JsonNode> children;
};

}  // namespace scrapline
