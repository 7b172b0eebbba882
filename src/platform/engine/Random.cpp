/*
 * Steps a 64-bit state by a constant and scrambles it into bits; the other draws are cut from
 * those bits, so the same seed and calls repeat the same results.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace scrapline {

Random& Random::Global() {
    static Random global(0);
    return global;
}

std::uint64_t Random::NextBits() {
    _state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets 1 occur.
    constexpr float largest = 0xFFFFFF;
    return static_cast<float>(NextBits() >> 40U) / largest;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11U) * 0x1p-53;
}

float Random::Between(float from, float to) {
    const auto drawn = static_cast<float>(from + (static_cast<double>(to) - from) * Value());
    return std::clamp(drawn, std::min(from, to), std::max(from, to));
}

int Random::Between(int from, int to) {
    // Computed in 64 bits, as the full int range holds 2^32 values. Between(5, 2) gives low 2 and
    // count 4.
    const std::int64_t low = std::min(from, to);
    const auto count = static_cast<std::uint64_t>(std::max(from, to) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

std::size_t Random::Index(std::size_t count) {
    return count == 0 ? 0 : NextBits() % count;
}

}  // namespace scrapline
