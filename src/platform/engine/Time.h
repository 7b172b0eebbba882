#pragma once

#include <cstdint>

#include "platform/engine/DateTime.h"

namespace scrapline {

// The engine's three clocks. While the app is paused, only the wall clock moves.
class Time {
public:
    static constexpr double LongestStep = 0.1;

    // Seconds since the engine started.
    [[nodiscard]] static double Game() { return _game; }
    [[nodiscard]] static double Real() { return _real; }
    // The length of this frame in seconds.
    [[nodiscard]] static float Delta() { return _delta; }
    [[nodiscard]] static std::uint64_t Frame() { return _frame; }
    // The device's local time.
    [[nodiscard]] static DateTime Now();

private:
    friend class Engine;
    static void Restart();
    static void Advance(double seconds, bool paused);

    static inline double _game = 0.0;
    static inline double _real = 0.0;
    static inline float _delta = 0.0F;
    static inline std::uint64_t _frame = 0;
};

}  // namespace scrapline
