#include <gtest/gtest.h>

#include "display/utils/getNextPowerOfTwo.h"
#include "platform/runtime/lang/Error.h"

using engine::utils::getNextPowerOfTwo;

TEST(GetNextPowerOfTwo, SmallestPowerNotBelowTheNumber) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 1},  {-5, 1},   {1, 1},     {2, 2},
                                                 {3, 4},  {64, 64},  {65, 128},  {1000, 1024},
                                                 {1 << 30, 1 << 30}, {(1 << 29) + 1, 1 << 30}};
    for (auto [number, expected] : cases) EXPECT_EQ(getNextPowerOfTwo(number), expected) << number;
}

TEST(GetNextPowerOfTwo, NumbersAboveTwoToThe30AreRefused) {
    EXPECT_THROW(getNextPowerOfTwo((1 << 30) + 1), runtime::RangeError);
    EXPECT_THROW(getNextPowerOfTwo(INT32_MAX), runtime::RangeError);
}
