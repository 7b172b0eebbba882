#include "app/Launch.h"

#include <random>

#include "data/Config.h"
#include "platform/desktop/files/Folders.h"
#include "platform/services/Services.h"
#include "scene/Game.h"

namespace scrapline {

namespace {

// All 64 bits, since a new player's id is drawn from it.
std::uint64_t RandomSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

Host::Options PrepareLaunch(const LaunchOptions& options) {
    std::string& backend = Config::backend_url;
    backend = options.backendUrl.value_or(backend);
    if (!backend.empty() && !backend.ends_with('/')) {
        backend += '/';
    }
    // Without a backend the built-in document arrives as a download, so an old cache never shadows a newer build.
    return {.dataFolder = options.dataFolder.empty() ? DefaultDataFolder("scrapline") : options.dataFolder,
            .assetFolder = AssetFolder(),
            .seed = options.seed ? *options.seed : RandomSeed(),
            .online = !backend.empty(),
            .offlineResources = {{Config::endpoint_settings, "data"}}};
}

WindowedApp PrepareWindow(const LaunchOptions& options) {
    const Host::Options host = PrepareLaunch(options);
    return {.title = "Scrapline", .iconPath = host.assetFolder + "/art/app/icon.png", .host = host, .start = StartGame};
}

}  // namespace scrapline
