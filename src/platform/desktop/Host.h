#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace scrapline {

class Audio;
class Device;
class Engine;
class Graphics;
struct Services;

// An engine together with the desktop's services. The window and the script driver each run one, with their own
// device and sound.
class Host {
public:
    struct Options {
        std::string dataFolder;
        std::string assetFolder;
        std::uint64_t seed = 0;
        // Whether web requests may leave the machine.
        bool online = false;
        // For when they may not: the resource that answers each URL, by the URL's start.
        std::map<std::string, std::string> offlineResources;
        // Optional. Puts other services in place of some of the desktop's.
        std::function<Services(const Services&)> substitute;
    };

    // Throws when the data folder cannot be had.
    Host(const Options& options, Device& device, Audio& audio, Graphics& graphics);
    ~Host();

    [[nodiscard]] Engine& GetEngine();

    // Delivers the services' answers, and then runs the engine for one frame.
    void RunFrame(double seconds);

    void SetMinimised(bool minimised);

    // Keeps web requests moving while no frames run. Says whether any is left.
    bool PollRequests(double elapsedSeconds);
    void AwaitRequests(std::chrono::milliseconds limit);

    // Tells the app that it quits, and gives its last requests a moment to leave.
    void Quit();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace scrapline
