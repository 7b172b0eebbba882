#pragma once

#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Random.h"

namespace scrapline {

struct WeightedChanceParam {
    Action Func;
    double Ratio = 0.0;
};

// Runs one of several actions, each as often as its share of the weights. With no weight at all, the first.
class WeightedChanceExecutor {
public:
    explicit WeightedChanceExecutor(std::vector<WeightedChanceParam> parameters) : Parameters(std::move(parameters)) {}

    [[nodiscard]] double RatioSum() const;
    void Execute();

    const std::vector<WeightedChanceParam> Parameters;

private:
    Random r{Random::Global().NextBits()};
};

}  // namespace scrapline
