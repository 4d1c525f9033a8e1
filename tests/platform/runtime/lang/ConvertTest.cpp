#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/lang/Convert.h"

using namespace runtime;

TEST(Convert, ToInt32WrapsLikeTheRuntime) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double in; int32_t out; } cases[] = {
        {0, 0}, {-0.0, 0}, {1.9, 1}, {-1.9, -1}, {2147483648.0, INT32_MIN}, {4294967296.0 + 5, 5},
        {-2147483649.0, 2147483647}, {std::nan(""), 0}, {inf, 0}, {-inf, 0}, {1e300, 0},
    };
    for (auto c : cases) EXPECT_EQ(toInt32(c.in), c.out) << c.in;
    EXPECT_EQ(toUint32(-1), 4294967295u);
    EXPECT_EQ(toUint32(4294967297.5), 1u);
}

TEST(Convert, NumberToStringMatchesRuntimeFormatting) {
    struct Case { double in; const char* out; } cases[] = {
        {0, "0"}, {1, "1"}, {-1.5, "-1.5"}, {0.1, "0.1"}, {1e21, "1e+21"}, {123456789012345680000.0, "123456789012345680000"},
        {1e-7, "1e-7"}, {0.000001, "0.000001"}, {1.0 / 3, "0.3333333333333333"}, {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"}, {2.5e-10, "2.5e-10"},
    };
    for (auto c : cases) EXPECT_EQ(numberToString(c.in), c.out);
}

TEST(Convert, StringToNumberAndParsers) {
    EXPECT_EQ(stringToNumber("  42 "), 42);
    EXPECT_EQ(stringToNumber(""), 0);
    EXPECT_EQ(stringToNumber("0x1F"), 31);
    EXPECT_TRUE(std::isnan(stringToNumber("12px")));
    EXPECT_EQ(parseFloat("12.5px"), 12.5);
    EXPECT_TRUE(std::isnan(parseFloat("px")));
    EXPECT_EQ(parseInt("0x10"), 16);
    EXPECT_EQ(parseInt("-42abc"), -42);
    EXPECT_EQ(parseInt("ff", 16), 255);
}
