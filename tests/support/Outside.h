#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scrapline {

struct Services;

// Stands between the game and the desktop's services, to note what the game asks of them and to make them misbehave.
// Everything else goes through to the real local services. The notes run on through a restart.
class Outside {
public:
    struct Request {
        std::string method;
        std::string url;
        // Of a post: "name=value" for each field, unescaped.
        std::vector<std::string> form;
    };

    Outside();
    ~Outside();

    // Valid until the next call.
    [[nodiscard]] Services Wrap(const Services& real);

    // The audio events, oldest first. Stopping all sound is noted as StopAllSounds.
    static constexpr char StopAllSounds[] = "(stop all)";
    std::vector<std::string> sounds;
    std::vector<Request> requests;

    // Replaces the built-in configuration, which without a backend is also the one that is downloaded.
    std::optional<std::string> builtInConfig;
    std::optional<std::string> installReferrer;
    bool signInFails = false;
    // Only the game's own writes fail, not those of the local services.
    bool writesFail = false;
    bool renamesFail = false;
    // No ad is ready, and loads come to nothing.
    bool noAds = false;
    bool adFailsToDisplay = false;
    // Each ad reports this revenue before it is hidden.
    std::optional<double> adRevenue;
    // The step at which the store fails. The reason it gives is "Closed today".
    enum class StoreFault { None, Connection, Products, Disconnection };
    StoreFault storeFault = StoreFault::None;

private:
    struct Wrappers;

    std::unique_ptr<Wrappers> _wrappers;
};

}  // namespace scrapline
