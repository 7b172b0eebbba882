/*
 * Draws a point along the summed weights and subtracts each in turn until nothing is left.
 */
#include "core/utility/WeightedChanceExecutor.h"

namespace scrapline {

double WeightedChanceExecutor::RatioSum() const {
    double sum = 0.0;
    for (const WeightedChanceParam& parameter : Parameters) {
        sum += parameter.Ratio;
    }
    return sum;
}

void WeightedChanceExecutor::Execute() {
    // With weights 1 and 3, a draw of 0.5 gives 2, then 1, then -2: the second runs.
    double left = r.NextDouble() * RatioSum();
    for (const WeightedChanceParam& parameter : Parameters) {
        left -= parameter.Ratio;
        if (left <= 0.0) {
            parameter.Func();
            return;
        }
    }
}

}  // namespace scrapline
