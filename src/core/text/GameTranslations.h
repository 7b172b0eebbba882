#pragma once

#include <array>

#include "data/GameData.h"
#include "platform/text/Format.h"

namespace scrapline {

// The game's texts by language and key. A key that the player's language lacks is shown as it is, so a gap is seen
// and never fatal.
struct GameTranslations {
    template <class... Values>
    [[nodiscard]] std::string t(std::string_view key, const Values&... values) const {
        const std::array<FormatArg, sizeof...(Values)> list{FormatArg(values)...};
        return FormatText(Find(key), list);
    }

    // Formats a text from the configuration. One whose placeholders do not fit is logged and comes back unformatted.
    [[nodiscard]] static std::string FormatText(std::string_view text, std::span<const FormatArg> values);

    // The stored text for the player's language, or else the key.
    [[nodiscard]] std::string_view Find(std::string_view key) const;

    TranslationTable translations;
};

}  // namespace scrapline
