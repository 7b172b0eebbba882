/*
 * Shifts a clock reading, rounded to whole ticks.
 */
#include "platform/engine/DateTime.h"

#include <algorithm>

#include "platform/engine/Math.h"

namespace scrapline {

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr std::int64_t lastTick = 3'155'378'975'999'999'999;
    // The step is bounded first, so that adding it to ticks already in range cannot overflow 64
    // bits.
    const std::int64_t step = std::clamp(ToInt64(RoundToEven(seconds * TicksPerSecond)), -lastTick, lastTick);
    return {std::clamp<std::int64_t>(ticks + step, 0, lastTick), kind};
}

}  // namespace scrapline
