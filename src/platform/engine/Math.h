#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace scrapline {

// Truncates toward zero. Values out of range stop at the nearest limit, and not-a-number gives 0.
template <class Integer>
[[nodiscard]] Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

[[nodiscard]] inline int ToInt(double value) {
    return Saturate<int>(value);
}

[[nodiscard]] inline std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

// A sum that stops at the type's limits. For counters that come from a file and may hold anything.
template <class Integer>
[[nodiscard]] Integer SaturatingAdd(Integer value, std::type_identity_t<Integer> step) {
    using Limits = std::numeric_limits<Integer>;
    if (step > 0) {
        return value > Limits::max() - step ? Limits::max() : value + step;
    }
    return value < Limits::min() - step ? Limits::min() : value + step;
}

template <class Integer>
void Increment(Integer& counter, std::type_identity_t<Integer> step = 1) {
    counter = SaturatingAdd(counter, step);
}

// The nearest whole number, halves to even.
[[nodiscard]] inline double RoundToEven(double value) {
    return std::nearbyint(value);
}

// Not-a-number gives 0.
[[nodiscard]] inline float Clamp01(float value) {
    return value > 0.0F ? std::min(value, 1.0F) : 0.0F;
}

}  // namespace scrapline
