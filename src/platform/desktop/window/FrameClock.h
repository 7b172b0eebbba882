#pragma once

#include <chrono>

namespace scrapline {

// Paces the frames on the real clock, and notices when the machine has been asleep.
class FrameClock {
public:
    FrameClock();

    // The seconds since the last call, without any sleep of the machine.
    double Tick();
    // Whether the machine has slept since the last call.
    bool HasSlept();
    // Sleeps until the next frame is due. A late frame is not made up for.
    void WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastTick = Clock::now();
    Clock::time_point _nextFrame = _lastTick;
    std::chrono::nanoseconds _timeAsleep;
};

}  // namespace scrapline
