#pragma once
// Compares a picture with a reference image under tests/fixtures/. Set
// VELMORA_UPDATE_GOLDEN=1 to write the references from the current output (look at
// them before committing).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GoldenCompare.h"
#include "tests/support/TestEnv.h"

namespace testdisplay {

// Every channel within `tolerance`, except at most `allowedMisses` pixels.
inline void expectMatchesGolden(const runtime::BitmapData& actual, const std::string& fixture, int tolerance,
                                int allowedMisses) {
    GoldenResult result = compareWithGolden(actual, testsupport::fixturePath(fixture), tolerance);
    if (result.written) GTEST_SKIP() << "wrote " << testsupport::fixturePath(fixture);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_LE(result.misses, allowedMisses) << "pixels differing from " << testsupport::fixturePath(fixture);
}

}  // namespace testdisplay
