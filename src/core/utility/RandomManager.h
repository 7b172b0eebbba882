#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

// A sequence of random values that its starting seed fixes. Each draw re-seeds the engine's generator.
class RandomManager : public Component {
public:
    static inline Handle<RandomManager> Instance;

    explicit RandomManager(int seed) : _seed(seed) {}

    float RandomValue();

private:
    void Awake() override;

    int _seed;
};

}  // namespace scrapline
