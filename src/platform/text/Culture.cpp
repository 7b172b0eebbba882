/*
 * Finds a locale's number separators by language in a fixed table. The current culture is a
 * pointer into that table, so references from Current outlive a later SetCurrent.
 */
#include "platform/text/Culture.h"

namespace scrapline {
namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

constexpr Culture Cultures[] = {
    {"en-US", ".", ","},          {"de-DE", ",", "."},          {"fr-FR", ",", NoBreakSpace}, {"it-IT", ",", "."},
    {"pt-PT", ",", NoBreakSpace}, {"ru-RU", ",", NoBreakSpace}, {"es-ES", ",", "."},
};

const Culture* current = &Cultures[0];

// "de_DE.UTF-8" and "de-DE" both give "de"; a name without any of these marks is kept whole.
std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("-_.@"));
}

}  // namespace

const Culture& Culture::FromLocale(std::string_view locale) {
    for (const Culture& culture : Cultures) {
        if (LanguageOf(culture.name) == LanguageOf(locale)) {
            return culture;
        }
    }
    return Cultures[0];
}

const Culture& Culture::Current() {
    return *current;
}

void Culture::SetCurrent(std::string_view locale) {
    current = &FromLocale(locale);
}

}  // namespace scrapline
