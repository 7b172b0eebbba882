#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/desktop/Host.h"
#include "platform/desktop/window/WindowedApp.h"

namespace scrapline {

// What the command line may choose.
struct LaunchOptions {
    // Empty for the user's own.
    std::string dataFolder;
    // Replaces the backend that the build has. An empty address means none.
    std::optional<std::string> backendUrl;
    // Random when left out.
    std::optional<std::uint64_t> seed;
};

// Points the game at its backend, and says how the desktop is to host it.
[[nodiscard]] Host::Options PrepareLaunch(const LaunchOptions& options);
// The same, with what a window needs besides.
[[nodiscard]] WindowedApp PrepareWindow(const LaunchOptions& options);

}  // namespace scrapline
