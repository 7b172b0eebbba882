#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// Where an app of this name keeps its data when it is told nothing else.
[[nodiscard]] std::string DefaultDataFolder(std::string_view appName);

// The built assets, which lie beside the running program.
[[nodiscard]] std::string AssetFolder();

}  // namespace scrapline
