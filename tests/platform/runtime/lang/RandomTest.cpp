// The runtime's random numbers: an installed source's draws are kept inside [0, 1);
// a seed replays the generator's draws.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/lang/Random.h"
#include "tests/support/ScriptedRandom.h"

namespace {

TEST(RuntimeRandom, InstalledDrawsStayBelowOne) {
    testsupport::ScriptedRandom random({1.0, -0.5, 0.25});
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.25);
}

// A headless tour seeds the generator so that a new role draws the same name and
// starting hero on every run.
TEST(RuntimeRandom, ASeedReplaysItsDraws) {
    auto draws = [](uint64_t seed) {
        runtime::Random::seed(seed);
        std::vector<double> values;
        for (int i = 0; i < 8; ++i) values.push_back(runtime::Random::next());
        return values;
    };
    const std::vector<double> first = draws(7);
    EXPECT_EQ(draws(7), first);
    EXPECT_NE(draws(8), first);
    for (double value : first) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

}  // namespace
