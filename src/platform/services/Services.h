#pragma once

namespace scrapline {

class AdService;
class AnalyticsService;
class AttributionService;
class Audio;
class Device;
class Files;
class GamesService;
class Graphics;
class Http;
class InstallReferrer;
class NotificationService;
class StoreService;

// Everything outside the game. Whoever starts the engine owns these and keeps them alive for longer than the engine.
// Every callback arrives on the main thread, between two frames, and never from inside the call that asked for it.
struct Services {
    Files& files;
    Http& http;
    Device& device;
    InstallReferrer& installReferrer;
    GamesService& games;
    NotificationService& notifications;
    AdService& ads;
    StoreService& store;
    AnalyticsService& analytics;
    AttributionService& attribution;
    Audio& audio;
    Graphics& graphics;
};

}  // namespace scrapline
