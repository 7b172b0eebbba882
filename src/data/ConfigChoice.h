#pragma once

#include <string>

#include "data/GameData.h"

namespace scrapline {

struct HttpRequest;

// Takes the downloaded configuration, or else the cached or the built-in one, and leaves its text in the cache. A
// backend that answers with a bad document gets the built-in copy; one that cannot be understood or reached gets the
// cache first. Throws only when the built-in copy is needed and cannot be read.
[[nodiscard]] GameMasterData ChooseConfig(const HttpRequest& download, const std::string& cachePath);

}  // namespace scrapline
