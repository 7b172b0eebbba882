/*
 * Measures the game in a real window through a callback that gets the length of each presented
 * frame and decides when to stop. One benchmark reports the moment at which fighting becomes
 * possible. The other goes through waiting, a fight and a tour in a single run, collecting the
 * frames of the last two in a stretch each.
 */
#include <SDL.h>
#include <algorithm>

#include "bench/Benchmarks.h"
#include "bench/Brawler.h"
#include "bench/Figures.h"
#include "bench/FrameWatch.h"
#include "bench/Sightseer.h"
#include "platform/desktop/window/WindowedApp.h"

namespace scrapline::benchmarks {
namespace {

using namespace figures;

constexpr double FightSeconds = 20.0;
constexpr double SlowFrame = 10e-3;

// Runs the game until `afterFrame`, which gets the seconds that each frame took, returns false.
void PlayWhile(const LaunchOptions& options, std::function<bool(double)> afterFrame) {
    FrameWatch::onPresented = [&afterFrame](double seconds) {
        if (!afterFrame(seconds)) {
            // The game is ended through the event queue, as closing its window would.
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    };
    RunInWindow(PrepareWindow(options));
}

// The frames of a stretch of play.
class Stretch {
public:
    void Add(double seconds, const std::string& sight = {}) {
        _frames.push_back(seconds);
        // A frame of 12 ms is listed with its sight. The fight passes no sight, so its slow frames
        // show in the figures alone.
        if (seconds > SlowFrame && !sight.empty()) {
            _slow.emplace_back(seconds, sight);
        }
    }
    [[nodiscard]] double Seconds() const { return SteadySeconds() - _began; }

    // Needs at least one frame, as it reads the last element and divides by the count.
    void ReportAs(const std::string& name) {
        std::ranges::sort(_frames);
        const auto count = static_cast<double>(_frames.size());
        Report(name + "_fps", count / Seconds());
        // Sorted frames make these plain look-ups: of 200, the median is at index 100 and the 99th
        // percentile at 198.
        Report(name + "_median_ms", _frames[_frames.size() / 2] * 1e3);
        Report(name + "_99_ms", _frames[_frames.size() * 99 / 100] * 1e3);
        Report(name + "_worst_ms", _frames.back() * 1e3);
        Report(name + "_processor_ms", (ProcessorSeconds() - _processorBefore) * 1e3 / count);
        // Where the tail is, for whoever wants to shorten it.
        std::ranges::sort(_slow, std::greater{});
        for (const auto& [seconds, sight] : _slow) {
            fmt::print(stderr, "{} frame of {:.2f} ms at {}\n", name, seconds * 1e3, sight);
        }
    }

private:
    std::vector<double> _frames;
    std::vector<std::pair<double, std::string>> _slow;
    // Both clocks are read on construction, so a stretch begins when its optional is filled.
    double _began = SteadySeconds();
    double _processorBefore = ProcessorSeconds();
};

}  // namespace

void Launch(const LaunchOptions& options) {
    PlayWhile(options, [](double /*seconds*/) {
        if (Brawler::CanFight()) {
            Report("ready_at", UnixSeconds());
        }
        return !Brawler::CanFight();
    });
}

void Frames(const LaunchOptions& options) {
    std::optional<Stretch> fight;
    std::optional<Stretch> tour;
    Handle<Sightseer> sightseer;
    PlayWhile(options, [&](double seconds) {
        // Asked before the fight, which stays filled once the tour has begun.
        if (tour) {
            tour->Add(seconds, sightseer->Sight());
            if (!sightseer->IsUnderWay()) {
                tour->ReportAs("tour");
                return false;
            }
        } else if (fight) {
            fight->Add(seconds);
            if (fight->Seconds() > FightSeconds) {
                fight->ReportAs("fight");
                tour.emplace();
                sightseer = Enlist<Sightseer>();
                sightseer->SetOut();
            }
        } else if (Brawler::CanFight()) {
            Enlist<Brawler>();
            fight.emplace();
        }
        return true;
    });
    Report("peak_mib", PeakMebibytes());
}

}  // namespace scrapline::benchmarks
