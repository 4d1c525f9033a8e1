// The runtime's random numbers: an installed source's draws are kept inside [0, 1).
#include <gtest/gtest.h>

#include "platform/runtime/lang/Random.h"
#include "tests/support/ScriptedRandom.h"

namespace {

TEST(RuntimeRandom, InstalledDrawsStayBelowOne) {
    testsupport::ScriptedRandom random({1.0, -0.5, 0.25});
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.25);
}

}  // namespace
