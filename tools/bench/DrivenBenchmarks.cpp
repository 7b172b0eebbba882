/*
 * Measures the save codec, an hour of fighting and a whole day of play, the last with or without
 * drawing. Except for the codec, a driver steps the game on a virtual clock while a Brawler
 * fights, so the hours played are not hours waited. The figures come from real clocks, processor
 * time and the memory of the process.
 */
#include <SDL.h>

#include "bench/Benchmarks.h"
#include "bench/Brawler.h"
#include "bench/Figures.h"
#include "bench/Sightseer.h"
#include "data/Config.h"
#include "data/SaveCodec.h"
#include "data/Shortcuts.h"
#include "drive/Driver.h"
#include "gameplay/GameManager.h"
#include "platform/desktop/files/DiskFiles.h"
#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/desktop/window/Window.h"
#include "platform/engine/Math.h"

namespace scrapline::benchmarks {
namespace {

using namespace figures;

constexpr int CodecRounds = 20'000;
constexpr int Hour = 3600;
constexpr int Hours = 24;
constexpr int Resets = 50;
// While touring, every sight gets drawn. In between, a glimpse now and then will do.
constexpr int TourFramesPerDrawing = 30;
constexpr double FightSecondsPerDrawing = 60.0;

// Averages processor time over all rounds: 1.5 seconds in total would be 75 µs each.
double MicrosecondsEach(const std::function<void()>& work) {
    const double start = ProcessorSeconds();
    for (int round = 0; round < CodecRounds; ++round) {
        work();
    }
    return (ProcessorSeconds() - start) * 1e6 / CodecRounds;
}

void AwaitFight(Driver& driver) {
    if (!driver.WaitUntil(Brawler::CanFight)) {
        throw DriveError("The fight did not begin");
    }
}

void StartBrawl(Driver& driver, const LaunchOptions& options) {
    driver.Launch({.launch = options});
    AwaitFight(driver);
    // Enlisted only now, because the Brawler uses the fight's managers as soon as it starts.
    Enlist<Brawler>();
    driver.Step();
}

// A day of runs, each of them a tour, a long fight and a reset. Memory is read as the most that an hour has seen.
void PlayDay(Driver& driver, const std::function<void()>& draw) {
    // The reference stays good through all the resets, since enlisted components outlive scene
    // loads.
    auto& sightseer = Enlist<Sightseer>();
    // The extra slot takes what is seen once the clock has reached 24 hours, where the index is 24
    // and at() would otherwise throw.
    std::array<double, Hours + 1> mebibytesByHour{};
    const auto playAndLook = [&](int frames) {
        driver.Step(frames);
        draw();
        double& most = mebibytesByHour.at(static_cast<std::size_t>(driver.device.secondsPassed / Hour));
        most = std::max(most, ResidentMebibytes());
    };
    for (int run = 1; run <= Resets; ++run) {
        for (sightseer.SetOut(); sightseer.IsUnderWay();) {
            playAndLook(TourFramesPerDrawing);
        }
        Brawler::GoToLevel(run % Brawler::LevelCount());
        // Each run has 86400 / 50 = 1728 seconds. The deadline counts from the start of the day,
        // so a run that goes over shortens the next one's fight instead of delaying the rest.
        while (driver.device.secondsPassed < 1.0 * run * Hours * Hour / Resets) {
            playAndLook(ToInt(FightSecondsPerDrawing * Driver::FramesPerSecond));
        }
        GameManager::Instance->DoReset(true);
        driver.Wait(1.0);
        AwaitFight(driver);
        Brawler::GoToLevel(0);
    }
    Report("first_hour_mib", mebibytesByHour.front());
    // The reading taken now covers the memory left after the last reset, which no look in the loop
    // has seen.
    Report("last_hour_mib", std::max(mebibytesByHour[Hours - 1], ResidentMebibytes()));
}

}  // namespace

void Codec(const LaunchOptions& options) {
    const std::string bytes = DiskFiles(options.dataFolder, {}).Read(options.dataFolder + '/' + Config::savedata_file);
    SaveData save;
    std::string encoded;
    // This has to come before the encoding, which works on the save that the last round leaves
    // behind.
    Report("decode_us", MicrosecondsEach([&] { save = DecodeSave(bytes).value(); }));
    Report("encode_us", MicrosecondsEach([&] { encoded = EncodeSave(save); }));
}

void Fight(const LaunchOptions& options) {
    Driver driver;
    StartBrawl(driver, options);
    // The save brings its own total, so only the difference counts.
    const std::int64_t killsBefore = Saved().persistentData.trees;
    const double start = SteadySeconds();
    const double processorStart = ProcessorSeconds();
    driver.Wait(Hour);
    // The real time that one virtual hour took.
    Report("hour_s", SteadySeconds() - start);
    Report("frame_us", (ProcessorSeconds() - processorStart) * 1e6 / (Hour * Driver::FramesPerSecond));
    Report("kills", static_cast<double>(Saved().persistentData.trees - killsBefore));
}

void Day(const LaunchOptions& options) {
    Driver driver;
    StartBrawl(driver, options);
    PlayDay(driver, [] {});
}

void DrawnDay(const LaunchOptions& options) {
    // Declared before the driver, so the window is destroyed after it.
    Window window("Scrapline");
    window.Show();
    Driver driver;
    StartBrawl(driver, options);
    PlayDay(driver, [&window] {
        // The game's own loop is not running, so the window's events are pumped here.
        SDL_PumpEvents();
        dynamic_cast<DesktopGraphics&>(Platform().graphics).DrawFrame(Engine::Current(), window.Renderer());
        SDL_RenderPresent(window.Renderer());
    });
}

}  // namespace scrapline::benchmarks
