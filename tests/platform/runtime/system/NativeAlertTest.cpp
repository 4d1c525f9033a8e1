/*
 * Checks how alerts get their answers when nobody presses a button: from a responder set in code,
 * or from a script read from an environment variable. The fixture catches trace lines and empties
 * the event loop around each test, and its show() raises one alert and drains the loop to collect
 * what the handler received. The plain AlertAnswers tests work on the script alone: how it is
 * parsed, what each item yields and which scripts are refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/AlertAnswers.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"

using runtime::NativeAlert;

class NativeAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        // The handler returned here is the one that was installed before, and TearDown puts it
        // back because this lambda holds the fixture's pointer.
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
        // The handler captures a local by reference, so the loop has to be drained before this
        // method returns.
        runtime::EventLoop::instance().runUntilIdle();
        return answers;
    }
    std::vector<std::string> traces;

private:
    runtime::TraceHandler mTrace;
};

// Two scripted zeros serve the first two alerts. The third finds the script used up and gets its
// last button, 1 of "ok" and "quit"; with an empty second label "ok" is the only button, so the
// last one is 0.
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

TEST_F(NativeAlertTest, AnswersOfTheEnvironmentAreTakenInTheOrderAlertsCome) {
    // The variable has to be set before the reset, after which alerts draw on it: 0 for the first,
    // then leave, which is 2 of three buttons and 1 of two.
    setenv(runtime::AlertAnswers::VARIABLE, "0,leave", 1);
    NativeAlert::reset();
    EXPECT_EQ(show("quit"), std::vector<int>{0});
    // The game's own alerts take from the same list.
    EXPECT_EQ(runtime::AlertAnswers::environment().next(3), 2);
    EXPECT_EQ(show("quit"), std::vector<int>{1});
    unsetenv(runtime::AlertAnswers::VARIABLE);
}

TEST(AlertAnswers, ScriptsAnswerAlertsInOrder) {
    struct Case {
        const char* script;
        std::vector<int> buttonCounts;  // of the alerts, in the order they come
        std::vector<int> answers;
    };
    const int none = runtime::AlertAnswers::NONE;
    // A number serves one alert, and a script of numbers that runs out gives NONE. The words stand
    // for every later alert: retry gives 0 and leave the last button, so in "0,leave,0" the final
    // 0 is not reached and the third alert gets 1.
    const Case cases[] = {
        {"", {2, 1}, {none, none}},
        {"0,1", {2, 2, 2}, {0, 1, none}},
        // A number past the alert's buttons is its last one.
        {" 3 ", {2}, {1}},
        {"1,retry", {2, 2, 1, 3}, {1, 0, 0, 0}},
        {"leave", {2, 1, 3}, {1, 0, 2}},
        {"0,leave,0", {2, 2, 2}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        runtime::AlertAnswers answers = runtime::AlertAnswers::parse(c.script);
        std::vector<int> got;
        for (int count : c.buttonCounts) got.push_back(answers.next(count));
        EXPECT_EQ(got, c.answers) << "script \"" << c.script << "\"";
    }
}

TEST(AlertAnswers, AStandingRetryEndsSoAServerThatNeverReturnsEndsTheRun) {
    runtime::AlertAnswers answers = runtime::AlertAnswers::parse("retry");
    for (int i = 0; i < runtime::AlertAnswers::MAX_RETRIES; ++i) ASSERT_EQ(answers.next(1), 0) << i;
    // Once the retries are spent the button count no longer matters: one button or two, the answer
    // is NONE.
    EXPECT_EQ(answers.next(1), runtime::AlertAnswers::NONE);
    EXPECT_EQ(answers.next(2), runtime::AlertAnswers::NONE);
}

TEST(AlertAnswers, ABadItemIsNamed) {
    // One bad item refuses the whole script, even behind a standing retry as in "retry,x". An
    // empty item between commas counts as bad too.
    for (const char* script : {"yes", "0,,1", "-1", "1.5", "retry,x", "123"}) {
        try {
            runtime::AlertAnswers::parse(script);
            ADD_FAILURE() << "accepted \"" << script << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("is not an answer"), std::string::npos) << e.what();
        }
    }
}

TEST(AlertAnswers, ABadEnvironmentGivesNoAnswersAndSaysWhy) {
    setenv(runtime::AlertAnswers::VARIABLE, "0,again", 1);
    runtime::AlertAnswers::resetEnvironment();
    EXPECT_EQ(runtime::AlertAnswers::environmentError(),
              "$VELMORA_ALERT_ANSWERS: \"again\" is not an answer: a button number (0 = the first), retry or leave");
    // The valid 0 in front of the bad word is dropped with it, so no alert is answered from half a
    // script.
    EXPECT_EQ(runtime::AlertAnswers::environment().next(2), runtime::AlertAnswers::NONE);
    unsetenv(runtime::AlertAnswers::VARIABLE);
    // Reset once more with the variable gone, so the error does not reach later tests.
    runtime::AlertAnswers::resetEnvironment();
}
