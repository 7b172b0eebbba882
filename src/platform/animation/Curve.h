#pragma once

#include <initializer_list>
#include <vector>

namespace scrapline {

// The shape of a change from one key to the next. `Back` overshoots and settles; `Step` jumps on arrival.
enum class Ease { Smooth, Linear, In, Out, Back, Bounce, Step };

// A value over time. It holds its first value before the first key and its last after the last.
class Curve {
public:
    struct Key {
        float time = 0.0F;
        float value = 0.0F;
        Ease ease = Ease::Smooth;  // of the way to this key
    };

    Curve() = default;
    Curve(float constant) : _keys{{0.0F, constant}} {}
    // The keys are in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    // Eases from one value to the other and back, `times` over within the length. For breathing, bobbing, shaking.
    [[nodiscard]] static Curve Swing(float from, float to, float length, int times = 1);

    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace scrapline
