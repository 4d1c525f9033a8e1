/*
 * Checks the order in which the event loop runs posted work and timers, and that a throwing
 * callback does not stop the turn. Time comes from a manual clock, so a timer falls due only when
 * a test advances it and then calls runPending().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/lang/Trace.h"

using namespace runtime;

class EventLoopTest : public testing::Test {
protected:
    // The loop is one instance for the whole process, so leftovers of other tests are cleared
    // before and after.
    void SetUp() override { EventLoop::instance().reset(); }
    void TearDown() override {
        EventLoop::instance().reset();
        // A test's handler refers to its local variables and must not stay installed after it.
        runtime::setUncaughtHandler(nullptr);
    }
    ScopedManualClock clock{1000};
};

TEST_F(EventLoopTest, PostedWorkRunsOnALaterTurnInOrder) {
    auto& loop = EventLoop::instance();
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        loop.post([&] { order.push_back(3); });  // waits for the next turn
    });
    loop.post([&] { order.push_back(2); });
    // The count covers only work queued before the turn began; the nested post is left for the
    // next one.
    EXPECT_EQ(loop.runPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    loop.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EventLoopTest, TimersFireWhenDueByTimeThenCreation) {
    std::vector<std::string> fired;
    setTimeout([&] { fired.push_back("b"); }, 20);
    setTimeout([&] { fired.push_back("a"); }, 10);
    setTimeout([&] { fired.push_back("c"); }, 20);
    uint32_t cancelled = setTimeout([&] { fired.push_back("x"); }, 5);
    clearTimeout(cancelled);
    EventLoop::instance().runPending();
    EXPECT_TRUE(fired.empty());
    // All three fall due in one turn: a comes first with 10 ms, then b before c, since both wait
    // 20 ms and b was created earlier.
    clock->advance(20);
    EventLoop::instance().runPending();
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(EventLoop::instance().pendingTimers(), 0u);

    // Later timers take over the places of run and cleared ones: same order, and a
    // cleared callback lets go of what it holds at once.
    fired.clear();
    auto held = std::make_shared<int>(0);
    setTimeout([&] { fired.push_back("e"); }, 7);
    uint32_t dropped = setTimeout([&fired, held] { fired.push_back("y"); }, 1);
    setTimeout([&] { fired.push_back("d"); }, 3);
    setTimeout([&] { fired.push_back("f"); }, 7);
    clearTimeout(dropped);
    // The callback held a second reference; the count is back to 1 before the loop has run at all.
    EXPECT_EQ(held.use_count(), 1);
    clock->advance(10);
    EventLoop::instance().runPending();
    // The delays are 3, 7 and 7 ms, so d comes first although it was created after e.
    EXPECT_EQ(fired, (std::vector<std::string>{"d", "e", "f"}));
}

TEST_F(EventLoopTest, CallbackErrorIsReportedAndTheTurnGoesOn) {
    std::string reported;
    runtime::setUncaughtHandler([&](const std::string& s) { reported = s; });
    bool after = false;
    EventLoop::instance().post([] { throw std::runtime_error("bad frame"); });
    // Queued behind the throwing callback in the same turn, so it shows that the turn went on.
    EventLoop::instance().post([&] { after = true; });
    EventLoop::instance().runPending();
    EXPECT_TRUE(after);
    EXPECT_NE(reported.find("bad frame"), std::string::npos);
}
