/*
 * Chooses the configuration to play with: a good download, the cached copy if the request failed,
 * or else the built-in resource. Each candidate is parsed into a `Document`, and standard
 * exceptions from the first two are caught and logged. `ChooseConfig` returns the parsed data
 * together with its source text, which is the form that `CacheConfig` writes to disk.
 */
#include "data/ConfigChoice.h"

#include <optional>
#include <string_view>

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace scrapline {

namespace {

constexpr char BuiltInResource[] = "data";

struct Document {
    explicit Document(std::string source) : text(std::move(source)), config(ReadConfig(text)) {}

    // Members are initialised in the order of declaration, so `text` has to stay above `config`,
    // which is parsed from it.
    std::string text;
    GameMasterData config;
};

bool IsPlayable(const Document& document, std::string_view origin) {
    const std::optional<std::string> reason = WhyUnplayable(document.config);
    if (reason) {
        Log::Error("The {} configuration cannot be played: {}", origin, *reason);
    }
    return !reason;
}

std::optional<Document> FromCache(const std::string& cachePath) {
    if (!Platform().files.Exists(cachePath)) {
        return std::nullopt;
    }
    try {
        Document cached(Platform().files.Read(cachePath));
        // A cache below the required version is passed over without a log entry, and the built-in
        // copy takes its place.
        if (cached.config.version >= Config::version_required && IsPlayable(cached, "cached")) {
            return cached;
        }
    } catch (const std::exception& error) {
        Log::Warning("The cached configuration cannot be read: {}", error.what());
    }
    return std::nullopt;
}

// Nothing stands for the built-in copy.
std::optional<Document> FromDownloadOrCache(const HttpRequest& download, const std::string& cachePath) {
    if (!download.success) {
        return FromCache(cachePath);
    }
    try {
        Document downloaded(download.body);
        // A download that is refused here or has a syntax error leads to the built-in copy. The
        // cache is tried only after a failed request or another exception.
        if (IsAcceptedDownload(downloaded.config) && IsPlayable(downloaded, "downloaded")) {
            return downloaded;
        }
    } catch (const ConfigSyntaxError& error) {
        Log::Error("JSON Reader Exception:\n{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Other Exception:\n{}", error.what());
        return FromCache(cachePath);
    }
    return std::nullopt;
}

// Looking is far quicker than waiting for the disk to take the same text again.
bool IsCached(const std::string& text, const std::string& cachePath) try {
    return Platform().files.Exists(cachePath) && Platform().files.Read(cachePath) == text;
} catch (const std::exception&) {
    // A file that cannot be read counts as not cached, so `CacheConfig` writes it afresh.
    return false;
}

}  // namespace

ChosenConfig ChooseConfig(const HttpRequest& download, const std::string& cachePath) {
    std::optional<Document> chosen = FromDownloadOrCache(download, cachePath);
    if (!chosen) {
        // Nothing comes after the built-in copy, so an exception from reading or parsing it goes
        // on to the caller.
        chosen.emplace(Platform().files.ReadResource(BuiltInResource));
    }
    return {std::move(chosen->config), std::move(chosen->text)};
}

void CacheConfig(const std::string& text, const std::string& cachePath) try {
    if (!IsCached(text, cachePath)) {
        Platform().files.Write(cachePath, text);
    }
} catch (const std::exception& error) {
    // A failed write is only logged, since the configuration already chosen does not depend on it.
    Log::Error("The configuration could not be cached: {}", error.what());
}

}  // namespace scrapline
