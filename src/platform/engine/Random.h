#pragma once

#include <cstdint>

namespace scrapline {

// A small seeded generator (SplitMix64) that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    // The engine's own generator, which the game's rules draw from.
    [[nodiscard]] static Random& Global();

    void Seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t NextBits();

    // From 0 to 1, both included.
    float Value();
    // From 0 up to but not including 1.
    double NextDouble();
    // Both ends included, in either order.
    float Between(float from, float to);
    int Between(int from, int to);
    // From 0 up to but not including the count; 0 when the count is 0.
    std::size_t Index(std::size_t count);

private:
    std::uint64_t _state;
};

}  // namespace scrapline
