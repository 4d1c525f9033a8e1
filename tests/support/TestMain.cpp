#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/runtime/lang/Trace.h"

namespace {

// All tests of an executable share one process, so the trace lines of passing
// tests would bury a failure: each test's lines are held and printed only when
// it fails. A test that installs its own handler gets this one back afterwards.
class TraceOnFailure : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        mLines.clear();
        mPrevious = runtime::setTraceHandler([this](const std::string& line) { mLines += line + "\n"; });
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        runtime::setTraceHandler(std::move(mPrevious));
        if (info.result()->Failed() && !mLines.empty()) {
            std::fprintf(stdout, "trace of %s.%s:\n%s", info.test_suite_name(), info.name(), mLines.c_str());
            std::fflush(stdout);
        }
        mLines.clear();
    }

    std::string mLines;
    runtime::TraceHandler mPrevious;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TraceOnFailure);
    return RUN_ALL_TESTS();
}
