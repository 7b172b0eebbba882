/*
 * Finds the two keys around the given time and blends their values by the ease of the later one.
 * Each ease turns progress between 0 and 1 into a share of the change.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

namespace scrapline {
namespace {

// A fall that lands at `impact`, and one small hop after it.
float Bounce(float t) {
    constexpr float impact = 0.6F;
    constexpr float hopHeight = 0.14F;
    if (t < impact) {
        return t * t / (impact * impact);
    }
    const float hop = (t - impact) / (1.0F - impact);
    // A parabola that is 1 at both ends of the hop and lowest halfway: at t = 0.8, hop is 0.5 and
    // the result 0.86.
    return 1.0F - 4.0F * hopHeight * hop * (1.0F - hop);
}

float Shape(Ease ease, float t) {
    const float rest = 1.0F - t;
    switch (ease) {
        case Ease::Smooth:
            return t * t * (3.0F - 2.0F * t);
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1.0F - rest * rest;
        case Ease::Back:
            // Rises past 1 to about 1.1 near t = 0.58, then settles back to 1.
            return 1.0F + rest * rest * (1.7F - 2.7F * rest);
        case Ease::Bounce:
            return Bounce(t);
        case Ease::Step:
            break;
    }
    return 0.0F;
}

}  // namespace

Curve Curve::Swing(float from, float to, float length, int times) {
    std::vector<Key> keys;
    for (int half = 0; half <= 2 * times; ++half) {
        keys.push_back({length * static_cast<float>(half) / static_cast<float>(2 * times), half % 2 == 0 ? from : to});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0F;
    }
    // A key counts as passed at its exact time, so the next one is strictly later and the division
    // below is never by zero.
    const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.value;
    }
    return last.value + (next->value - last.value) * Shape(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace scrapline
