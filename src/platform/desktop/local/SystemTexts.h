#pragma once

#include <string_view>

namespace scrapline {

// The words on the local services' screens. Like a phone's own, they follow the device and not the app.
struct SystemTexts {
    // English for a language that has none.
    [[nodiscard]] static const SystemTexts& For(std::string_view language);

    std::string_view language;
    const char* adTitle;
    const char* adNote;
    const char* skipAd;
    const char* storeTitle;
    const char* storeNote;
    const char* buy;
    const char* cancel;
    const char* leaderboardTitle;
    const char* bestScore;
    const char* noScore;
    const char* close;
};

}  // namespace scrapline
