/*
 * Looks a key up in the player's language and fills in its placeholders, falling back to the key
 * or the unformatted text.
 */
#include "core/text/GameTranslations.h"

#include "data/Shortcuts.h"
#include "platform/engine/Log.h"

namespace scrapline {

std::string GameTranslations::FormatText(std::string_view text, std::span<const FormatArg> values) {
    try {
        return FormatList(text, values);
    } catch (const FormatError& error) {
        Log::Error("The text \"{}\" cannot be formatted: {}", text, error.what());
        return std::string(text);
    }
}

std::string_view GameTranslations::Find(std::string_view key) const {
    const std::string& chosen = Saved().currentLanguage;
    // An unset language means English, but a language that the table lacks gives the key without
    // trying English.
    const auto language = translations.find(chosen.empty() ? "en" : std::string_view(chosen));
    if (language == translations.end()) {
        return key;
    }
    const auto text = language->second.find(key);
    // The result is a view into the table or the caller's key and must not outlive either.
    return text != language->second.end() ? text->second : key;
}

}  // namespace scrapline
