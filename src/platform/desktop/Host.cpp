/*
 * Builds the desktop's services, hands them to an engine, and drives both frame by frame. Answers
 * that services post to the shared queue are delivered between engine frames, never in the middle
 * of one. Notifications are flushed whenever the engine has had a chance to change them: after a
 * frame, a change of minimising, and quitting.
 */
#include "platform/desktop/Host.h"

#include <optional>

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/files/DiskFiles.h"
#include "platform/desktop/http/CurlHttp.h"
#include "platform/desktop/http/OfflineHttp.h"
#include "platform/desktop/local/LocalAds.h"
#include "platform/desktop/local/LocalAnalytics.h"
#include "platform/desktop/local/LocalAttribution.h"
#include "platform/desktop/local/LocalGames.h"
#include "platform/desktop/local/LocalInstallReferrer.h"
#include "platform/desktop/local/LocalNotifications.h"
#include "platform/desktop/local/LocalStore.h"
#include "platform/desktop/local/OverlayScreens.h"
#include "platform/desktop/local/ServiceJournal.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/text/Culture.h"

namespace scrapline {
namespace {

// The longest that quitting waits for requests still under way.
constexpr std::chrono::seconds LastRequestGrace{1};

}  // namespace

// In the order of their building: the engine comes last, so it goes first.
struct Host::Parts {
    // Members are built in the order of their declaration below, not of this list. A service that
    // takes the queue, the files or the screens must therefore be declared after them, and `local`
    // after everything it gathers.
    Parts(const Options& options, Device& device, Audio& audio, Graphics& graphics)
        : offlineResources(options.offlineResources),
          files(options.dataFolder, options.assetFolder),
          journal(files.DataFolder(), device),
          screens(queue, device.Language()),
          web(options.online ? std::make_unique<CurlHttp>() : nullptr),
          store(queue, files, screens, device.Language()),
          local{files,     web ? static_cast<Http&>(*web) : offline,
                device,    referrer,
                games,     notifications,
                ads,       store,
                analytics, attribution,
                audio,     graphics},
          services(options.substitute ? options.substitute(local) : local),
          engine(services, options.seed) {}

    // The map is sorted, so when two starts both match, the shorter is found first. The resource
    // is read through `services`, which is built after `offline`, so this must not be called
    // during construction.
    [[nodiscard]] std::optional<std::string> ReplyOffline(const std::string& url) const {
        for (const auto& [start, resource] : offlineResources) {
            if (url.starts_with(start)) {
                return services.files.ReadResource(resource);
            }
        }
        return std::nullopt;
    }

    std::map<std::string, std::string> offlineResources;
    DiskFiles files;
    ServiceJournal journal;
    CallbackQueue queue;
    OverlayScreens screens;
    std::unique_ptr<CurlHttp> web;
    OfflineHttp offline{queue, journal, [this](const std::string& url) { return ReplyOffline(url); }};
    LocalInstallReferrer referrer{queue};
    LocalGames games{queue, files, screens};
    LocalNotifications notifications{files};
    LocalAds ads{queue, screens};
    LocalStore store;
    LocalAnalytics analytics{journal};
    LocalAttribution attribution{journal};
    Services local;
    // What the engine sees: `local` as it is, or whatever the substitute function makes of it.
    Services services;
    Engine engine;
};

Host::Host(const Options& options, Device& device, Audio& audio, Graphics& graphics)
    : _parts(std::make_unique<Parts>(options, device, audio, graphics)) {
    Culture::SetCurrent(device.Language());
}

Host::~Host() = default;

Engine& Host::GetEngine() {
    return _parts->engine;
}

void Host::RunFrame(double seconds) {
    PollRequests(seconds);
    // Runs before the engine, so an answer posted during one engine frame arrives at the start of
    // the next.
    _parts->queue.Run();
    _parts->engine.RunFrame(seconds);
    _parts->notifications.Flush();
}

void Host::SetMinimised(bool minimised) {
    if (minimised) {
        _parts->engine.Pause(PauseReason::Minimised);
    } else {
        _parts->engine.Resume(PauseReason::Minimised);
    }
    _parts->notifications.Flush();
}

// An offline host has no web client, so it has nothing to poll and reports that none is left.
bool Host::PollRequests(double elapsedSeconds) {
    if (!_parts->web) {
        return false;
    }
    _parts->web->Poll(elapsedSeconds);
    return _parts->web->IsBusy();
}

void Host::AwaitRequests(std::chrono::milliseconds limit) {
    if (_parts->web) {
        _parts->web->Await(limit);
    }
}

void Host::Quit() {
    // The engine quits first, because the app may still schedule notifications or send requests
    // while it does; the two steps after it carry those out.
    _parts->engine.Quit();
    _parts->notifications.Flush();
    AwaitRequests(LastRequestGrace);
}

}  // namespace scrapline
