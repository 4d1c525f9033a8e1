#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/utils/RectangleUtil.h"
#include "platform/runtime/lang/Error.h"

using engine::utils::RectangleUtil;
using runtime::Rectangle;

TEST(RectangleUtil, Intersect) {
    struct Case {
        Rectangle a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 0, 0}},   // disjoint
        {{0, 0, 10, 10}, {10, 2, 5, 5}, {10, 2, 0, 5}},   // sharing the edge x = 10
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {2, 2, 3, 3}},     // contained
    };
    for (const Case& c : cases) {
        Rectangle result(1, 2, 3, 4);
        RectangleUtil::intersect(c.a, c.b, result);
        EXPECT_EQ(result, c.expected) << result.toString();
    }
}

TEST(RectangleUtil, FitByScaleMode) {
    struct Case {
        const char* mode;
        bool pixelPerfect;
        Rectangle rect, into, expected;
    };
    const Case cases[] = {
        {"showAll", false, {0, 0, 100, 50}, {0, 0, 300, 300}, {0, 75, 300, 150}},
        {"noBorder", false, {0, 0, 100, 50}, {0, 0, 300, 300}, {-150, 0, 600, 300}},
        {"none", false, {0, 0, 100, 50}, {0, 0, 300, 300}, {100, 125, 100, 50}},
        {"none", true, {0, 0, 100, 50}, {0, 0, 300, 300}, {100, 125, 100, 50}},
        // the position of the fitted rectangle is ignored, the target's is used
        {"showAll", false, {40, 40, 100, 50}, {10, 20, 300, 300}, {10, 95, 300, 150}},
        // factor 2.7 rounds down to 2, noBorder's 0.3 rounds up to 1/3
        {"showAll", true, {0, 0, 100, 100}, {0, 0, 270, 300}, {35, 50, 200, 200}},
        {"noBorder", true, {0, 0, 100, 100}, {0, 0, 30, 20}, {15 - 100.0 / 6, 10 - 100.0 / 6, 100.0 / 3, 100.0 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Rectangle r = RectangleUtil::fit(c.rect, c.into, c.mode, c.pixelPerfect);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9);
        EXPECT_NEAR(r.y, c.expected.y, 1e-9);
        EXPECT_NEAR(r.width, c.expected.width, 1e-9);
        EXPECT_NEAR(r.height, c.expected.height, 1e-9);
    }
}

TEST(RectangleUtil, FitRejectsUnknownScaleMode) {
    try {
        RectangleUtil::fit({0, 0, 1, 1}, {0, 0, 2, 2}, "fill");
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid scaleMode: fill");
    }
    EXPECT_THROW(RectangleUtil::fit({0, 0, 1, 1}, {0, 0, 2, 2}, "ShowAll"), runtime::ArgumentError);
}

TEST(RectangleUtil, NextSuitableScaleFactor) {
    struct Case {
        double factor;
        bool up;
        double expected;
    };
    const Case cases[] = {
        {0.3, false, 0.25}, {0.3, true, 1.0 / 3}, {0.4, true, 0.5},    {0.5, true, 1},
        {1.0 / 3, true, 0.5}, {1.0 / 3, false, 1.0 / 3}, {0.75, false, 0.5}, {2.7, false, 2},
        {2.2, true, 3},     {3, true, 3},         {3, false, 3},       {0.5, false, 0.5},
        {0.01, false, 0.01}, {0.0101, false, 0.01}, {0.0099, true, 1.0 / 101},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RectangleUtil::nextSuitableScaleFactor(c.factor, c.up), c.expected)
            << c.factor << (c.up ? " up" : " down");
}

// Counting 1/n one step at a time never ends for these; each must answer at once.
TEST(RectangleUtil, NextSuitableScaleFactorEndsForDegenerateFactors) {
    const double inf = std::numeric_limits<double>::infinity();
    for (bool up : {false, true}) {
        EXPECT_EQ(RectangleUtil::nextSuitableScaleFactor(0, up), 0);
        EXPECT_EQ(RectangleUtil::nextSuitableScaleFactor(-2.5, up), -2.5);
        EXPECT_EQ(RectangleUtil::nextSuitableScaleFactor(inf, up), inf);
        EXPECT_EQ(RectangleUtil::nextSuitableScaleFactor(std::nan(""), up), 1);
        double tiny = RectangleUtil::nextSuitableScaleFactor(1e-12, up);
        EXPECT_GT(tiny, 0);
        EXPECT_NEAR(tiny, 1e-12, 1e-20);
        EXPECT_GT(RectangleUtil::nextSuitableScaleFactor(std::numeric_limits<double>::denorm_min(), up), 0);
    }
    // a target of zero size fits to nothing instead of hanging
    Rectangle r = RectangleUtil::fit({0, 0, 100, 50}, {0, 0, 0, 300}, "showAll", true);
    EXPECT_EQ(r, Rectangle(0, 150, 0, 0));
}

// The search by estimate must agree with counting n one step at a time.
TEST(RectangleUtil, NextSuitableScaleFactorMatchesStepwiseSearch) {
    auto stepwise = [](double factor, bool up) {
        int n = 1;
        if (up) {
            if (factor >= 0.5) return std::ceil(factor);
            while (1.0 / (n + 1) > factor) ++n;
        } else {
            if (factor >= 1) return std::floor(factor);
            while (1.0 / n > factor) ++n;
        }
        return 1.0 / n;
    };
    for (int k = 1; k <= 3000; ++k) {
        double factor = k / 1000.0;
        for (double f : {factor, 1.0 / k, 1.0 / k + 1e-17, 1.0 / k - 1e-17})
            for (bool up : {false, true})
                ASSERT_EQ(RectangleUtil::nextSuitableScaleFactor(f, up), stepwise(f, up)) << f << " up=" << up;
    }
}
