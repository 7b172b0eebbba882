#pragma once

#include "core/text/GameTranslations.h"
#include "data/GameData.h"
#include "data/SaveData.h"

namespace scrapline {

// Short ways to what `DataManager` owns. A reset replaces the save and its lists grow, so a reference into it is good
// for one call only, and never across a wait.
[[nodiscard]] SaveData& Saved();
[[nodiscard]] const GameData& Content();
[[nodiscard]] const SettingsData& Settings();
[[nodiscard]] const GameTranslations& Translations();
// Whether the player's state and the configuration are in place.
[[nodiscard]] bool IsDataLoaded();

template <class... Values>
[[nodiscard]] std::string Translate(std::string_view key, const Values&... values) {
    return Translations().t(key, values...);
}

}  // namespace scrapline
