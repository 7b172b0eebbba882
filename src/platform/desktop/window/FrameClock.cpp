/*
 * Measures frame times, detects sleep by comparing two system clocks, and spaces the frames out.
 * Each method keeps its own last reading, so calling one does not disturb the others.
 */
#include "platform/desktop/window/FrameClock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace scrapline {
namespace {

constexpr std::chrono::seconds ShortestSleep{1};

std::chrono::nanoseconds Read(clockid_t clock) {
    std::timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The boot clock runs on while the machine sleeps, and the monotonic one does not.
std::chrono::nanoseconds TimeAsleep() {
    // Read first, so that a delay between the readings cannot make the difference negative.
    const auto awake = Read(CLOCK_MONOTONIC);
    return Read(CLOCK_BOOTTIME) - awake;
}

}  // namespace

FrameClock::FrameClock() : _timeAsleep(TimeAsleep()) {}

double FrameClock::Tick() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastTick, now)).count();
}

bool FrameClock::HasSlept() {
    const auto asleep = TimeAsleep();
    return asleep - std::exchange(_timeAsleep, asleep) > ShortestSleep;
}

void FrameClock::WaitForNextFrame(int framesPerSecond) {
    // At 50 frames a second the step is 20 ms. After a late frame the present moment wins, so no
    // burst follows.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace scrapline
