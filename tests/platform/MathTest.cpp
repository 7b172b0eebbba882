/*
 * Checks that turning a double into an integer drops the fraction, clamps at the type's limits and
 * maps NaN to zero, and that a saturating sum halts at either limit.
 */
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

TEST(Math, WholeNumbersStopAtTheirLimits) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max() - 1, 5), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace scrapline
