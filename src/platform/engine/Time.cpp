#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace scrapline {

DateTime Time::Now() {
    return Platform().device.Now();
}

void Time::Restart() {
    _game = 0.0;
    _real = 0.0;
    _delta = 0.0F;
    _frame = 0;
}

void Time::Advance(double seconds, bool paused) {
    // A slow frame slows the game down, but play time and the autosave keep counting through it. A gap of more than a
    // second is no frame at all: the process stood still.
    constexpr double longestRealStep = 1.0;
    const double step = std::clamp(seconds, 0.0, LongestStep);
    _delta = static_cast<float>(step);
    ++_frame;
    if (!paused) {
        _game += step;
        _real += seconds > longestRealStep ? step : std::max(seconds, 0.0);
    }
}

}  // namespace scrapline
