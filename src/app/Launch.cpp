#include "app/Launch.h"

#include <random>

#include "data/Config.h"
#include "platform/desktop/files/Folders.h"
#include "platform/services/Services.h"

namespace scrapline {

Host::Options PrepareLaunch(const LaunchOptions& options) {
    std::string& backend = Config::backend_url;
    backend = options.backendUrl.value_or(backend);
    if (!backend.empty() && !backend.ends_with('/')) {
        backend += '/';
    }
    // Without a backend the built-in document arrives as a download, so an old cache never shadows a newer build.
    return {.dataFolder = options.dataFolder.empty() ? DefaultDataFolder("scrapline") : options.dataFolder,
            .assetFolder = AssetFolder(),
            .seed = options.seed ? *options.seed : std::random_device()(),
            .online = !backend.empty(),
            .offlineResources = {{Config::endpoint_settings, "data"}}};
}

}  // namespace scrapline
