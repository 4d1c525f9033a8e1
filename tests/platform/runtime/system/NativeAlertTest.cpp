#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"

using runtime::NativeAlert;

class NativeAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        mTrace = runtime::setTraceHandler([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        NativeAlert::reset();
        runtime::setTraceHandler(mTrace);
        runtime::EventLoop::instance().reset();
    }
    std::vector<int> show(const std::string& second) {
        std::vector<int> answers;
        NativeAlert::show("message", "title", "ok", second, [&answers](int i) { answers.push_back(i); });
        // Never inside the call: on a later turn.
        EXPECT_TRUE(answers.empty());
        runtime::EventLoop::instance().runUntilIdle();
        return answers;
    }
    std::vector<std::string> traces;

private:
    runtime::TraceHandler mTrace;
};

TEST_F(NativeAlertTest, ScriptAnswersInOrderThenTheLastButtonOfEachAlert) {
    NativeAlert::setResponder(NativeAlert::scripted({0, 0}));
    ASSERT_TRUE(NativeAlert::isSupported());
    EXPECT_EQ(show("quit"), std::vector<int>{0});
    EXPECT_EQ(show("quit"), std::vector<int>{0});
    EXPECT_EQ(show("quit"), std::vector<int>{1});
    EXPECT_EQ(show(""), std::vector<int>{0});
    EXPECT_EQ(traces.front(), "[NativeAlert] title: message [ok | quit]");
}

TEST_F(NativeAlertTest, AResponderAnsweringTwiceReachesTheHandlerOnce) {
    NativeAlert::setResponder([](const NativeAlert::Request&, std::function<void(int)> answer) {
        answer(1);
        answer(0);
    });
    EXPECT_EQ(show("no"), std::vector<int>{1});
}

TEST_F(NativeAlertTest, WithoutResponderNothingIsShownOrAnswered) {
    NativeAlert::setResponder(nullptr);
    EXPECT_FALSE(NativeAlert::isSupported());
    EXPECT_TRUE(show("no").empty());
}
