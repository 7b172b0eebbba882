#pragma once

#include <cstdint>

namespace scrapline {

// A reading of the wall clock, in the form the save file stores it: ticks of 100 ns since 0001-01-01 00:00.
struct DateTime {
    enum class Kind : std::uint8_t { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    [[nodiscard]] double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
    }

    // Stays inside the years 1 to 9999, however large the step.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;

    bool operator==(const DateTime&) const = default;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace scrapline
