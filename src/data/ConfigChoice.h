#pragma once

#include <string>

#include "data/GameData.h"

namespace scrapline {

struct HttpRequest;

struct ChosenConfig {
    GameMasterData config;
    // What belongs in the cache.
    std::string text;
};

// Takes the downloaded configuration, or else the cached or the built-in one. A backend that answers with a bad
// document gets the built-in copy; one that cannot be understood or reached gets the cache first. Throws only when the
// built-in copy is needed and cannot be read.
[[nodiscard]] ChosenConfig ChooseConfig(const HttpRequest& download, const std::string& cachePath);

// Leaves the text in the cache, unless it is there already. What fails is logged.
void CacheConfig(const std::string& text, const std::string& cachePath);

}  // namespace scrapline
