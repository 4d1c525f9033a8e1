/*
 * Drives timers without real waiting: each test resets the shared event loop, installs a manual
 * clock, then alternates advancing it with runPending, which delivers the ticks that are due.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Timer.h"

using namespace runtime;

TEST(RuntimeTimer, TicksEveryDelayAndCompletesAfterRepeatCount) {
    EventLoop::instance().reset();
    ScopedManualClock clock(0);
    Timer t(100, 3);
    int ticks = 0, completes = 0;
    t.addEventListener(TimerEvent::TIMER, Listener([&](Event*) { ++ticks; }));
    t.addEventListener(TimerEvent::TIMER_COMPLETE, Listener([&](Event*) { ++completes; }));
    t.start();
    // Ten steps of 50 reach 500: ticks fall at 100, 200 and 300, and the rest must add none.
    for (int i = 0; i < 10; ++i) {
        clock->advance(50);
        EventLoop::instance().runPending();
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
}

TEST(RuntimeTimer, StopInsideListenerAndBadDelays) {
    EventLoop::instance().reset();
    ScopedManualClock clock(0);
    Timer t(10);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, Listener([&](Event*) {
        // Stops at time 20; the advances to 30, 40 and 50 must add no tick.
        if (++ticks == 2) t.stop();
    }));
    t.start();
    for (int i = 0; i < 5; ++i) {
        clock->advance(10);
        EventLoop::instance().runPending();
    }
    EXPECT_EQ(ticks, 2);
    EXPECT_THROW(Timer(-1), RangeError);
    // NaN compares false with every number, so a test for negative delays alone would miss it.
    EXPECT_THROW(t.setDelay(std::nan("")), RangeError);
}
