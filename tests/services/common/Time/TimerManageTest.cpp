/*
 * Drives the timer service by hand and compares the recorded calls with the expected ones.
 * Interval timers are moved either by onEngineFrame, which reads the manual clock, or by
 * newFrameHandler, which is handed the elapsed time in seconds. Compensating timers are moved by
 * logical frames of GlobalEnterFrame, or directly by compensateHandler. Both services are
 * process-wide instances made on first use, so the fixture disposes them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/FixedFrameRate.h"

using common::Time::GlobalEnterFrame;
using common::Time::TimerManage;
using runtime::Value;
using Callback = TimerManage::Callback;

namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        // Disposed here as well as in TearDown, so that no instance left by another suite is
        // picked up. The service keeps the frame rate it finds when created, so the provider has
        // to go before the first timers() call.
        TimerManage::disposeInstance();
        GlobalEnterFrame::disposeInstance();
        common::Seams::Seam<common::Time::StageFrameRateAsks>::withdraw();
    }
    void TearDown() override {
        // Recorded callbacks hold the fixture's this pointer, so the timers must be gone before
        // the fixture is destroyed.
        TimerManage::disposeInstance();
        GlobalEnterFrame::disposeInstance();
        // A test's handler may capture its own local variables, so it must not stay installed
        // after the test.
        runtime::setUncaughtHandler(nullptr);
    }
    static TimerManage& timers() { return TimerManage::getInstance(); }
    // One engine frame `ms` after the previous one.
    void engineFrameAfter(double ms) {
        time->advance(ms);
        TimerManage::onEngineFrame();
    }
    // A callback that records each call and its argument.
    Callback recorder(const char* name) {
        // The bare name stands for a call without an argument, which keeps "f" apart from "f(0)".
        return Callback([this, name](const Value& v) {
            calls.push_back(v.isUndefined() ? std::string(name) : std::string(name) + "(" + v.toString() + ")");
        });
    }

    runtime::ScopedManualClock time{5000};
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(Timers, AnIntervalTimerFiresOnceItsGatheredTimeReachesTheInterval) {
    Callback f = recorder("f");
    TimerManage::onEngineFrame();  // the first engine frame passes no time
    timers().Add(1000, f);
    for (int i = 1; i <= 8; ++i) {
        engineFrameAfter(300);
        SCOPED_TRACE(i);
        // Fires on the 4th frame (1200 ms); the 200 ms overshoot is dropped.
        EXPECT_EQ(calls.size(), static_cast<size_t>(i / 4));
        // Passed counts milliseconds and starts again from 0 on firing: 300, 600, 900, 0, and then
        // 300 on the fifth frame, not 500.
        EXPECT_DOUBLE_EQ(timers().normalTimer(f)->Passed, (i % 4) * 300.0);
    }
}

TEST_F(Timers, ALongFrameFiresOnceAndEveryFrameFiresAZeroInterval) {
    Callback f = recorder("f");
    Callback z = recorder("z");
    TimerManage::onEngineFrame();
    timers().Add(1000, f);
    timers().Add(0, z);
    // 3500 ms holds three whole intervals of f, yet f fires once. Its count restarts at 0, so the
    // 16 ms frame that follows reaches only z.
    engineFrameAfter(3500);
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "z"}));
    engineFrameAfter(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "z", "z"}));
}

TEST_F(Timers, TheParameterIsPassedOnlyWhenTruthy) {
    struct Case {
        Value param;
        std::string call;
    };
    const Case cases[] = {{Value(), "f"}, {nullptr, "f"}, {0, "f"}, {false, "f"}, {"", "f"},
                          {3, "f(3)"}, {"x", "f(x)"}, {true, "f(true)"}};
    for (const Case& c : cases) {
        calls.clear();
        Callback f = recorder("f");
        timers().Add(500, f, c.param);
        timers().newFrameHandler(0.5);
        EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
        // Without the removal, this f would fire again in the next case's pass and add a second
        // entry to calls.
        timers().Remove(f);
    }
    // A callback without parameters is called without them.
    int bare = 0;
    Callback noArgs([&bare]() { ++bare; });
    timers().Add(10, noArgs, 3);
    timers().newFrameHandler(0.01);
    EXPECT_EQ(bare, 1);
}

TEST_F(Timers, AddingAgainRestartsTheCount) {
    Callback f = recorder("f");
    timers().Add(1000, f);
    timers().newFrameHandler(0.9);
    timers().Add(1000, f);
    // The passes add up to 1800 ms, but the second Add set the count back to 0, so only 900 ms are
    // gathered here. The next 100 ms bring it to exactly 1000, which is enough to fire.
    timers().newFrameHandler(0.9);
    EXPECT_TRUE(calls.empty());
    timers().newFrameHandler(0.1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Timers, RemovalDuringAPassStopsTheTimerAtOnce) {
    // Declared before they are assigned because the lambda captures them by reference: a must be
    // able to name itself for removal.
    Callback a, b;
    a = Callback([&](const Value&) {
        calls.push_back("a");
        timers().Remove(a);
        timers().Remove(b);
    });
    b = recorder("b");
    timers().Add(100, a);
    timers().Add(100, b);
    // Both timers are due in this pass. Since a runs first and removes b, b is skipped although
    // its 100 ms are complete, and the second pass finds neither.
    timers().newFrameHandler(0.1);
    timers().newFrameHandler(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(timers().hasTimer(a));
    timers().Remove(recorder("never added"));  // nothing to remove
}

TEST_F(Timers, ATimerAddedDuringAPassWaitsForTheNextFrame) {
    Callback late = recorder("late");
    Callback adder([&](const Value&) {
        calls.push_back("adder");
        // The check matters because adder runs on every pass, and adding late again would restart
        // it.
        if (!timers().hasTimer(late)) timers().Add(0, late);
    });
    timers().Add(0, adder);
    timers().newFrameHandler(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    timers().newFrameHandler(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

// A callback that drives the timers again (a modal loop, a test) must not
// disturb the pass it runs in.
TEST_F(Timers, ANestedPassLeavesTheOuterPassWhole) {
    Callback inner = recorder("inner");
    Callback after = recorder("after");
    bool nested = false;
    Callback driver([&](const Value&) {
        calls.push_back("driver");
        // The flag lets only the first call start a nested pass; otherwise driver would recurse
        // without end.
        if (nested) return;
        nested = true;
        timers().newFrameHandler(0.1);
    });
    timers().Add(0, driver);
    timers().Add(150, inner);
    timers().Add(0, after);
    timers().newFrameHandler(0.1);
    // The nested pass runs driver and after, and brings inner to 100 of its 150 ms. The outer pass
    // then goes on where it stopped: inner gathers another 100 ms, reaches 200 and fires, and
    // after runs a second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"driver", "driver", "after", "inner", "after"}));
}

TEST_F(Timers, CompensatingTimersCountLogicalFramesIncludingCatchUp) {
    struct Case {
        int32_t interval;
        int32_t totalFrame;
    };
    // With no rate provided the service counts 30 frames a second, and the interval is rounded to
    // the nearest frame: 50 ms is 1.5 frames and gives 2, 16 ms is 0.48 and gives 0, 17 ms is 0.51
    // and gives 1.
    for (Case c : {Case{1000, 30}, Case{50, 2}, Case{10, 0}, Case{16, 0}, Case{17, 1}}) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(timers().createHandlerInfo(c.interval, nullptr).totalFrame, c.totalFrame);
    }

    Callback f = recorder("f");
    timers().addWithCompensate(100, f, 9);  // three logical frames
    // Creating the service started the frame clock; one runtime frame of 168 ms is 4 logical frames.
    ASSERT_TRUE(GlobalEnterFrame::getInstance().isRunning());
    time->advance(168);
    GlobalEnterFrame::onNativeFrame();
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 4u);
    EXPECT_EQ(calls, (std::vector<std::string>{"f(9)"}));
    // The timer fires on the third of the four logical frames, and the fourth is already counted
    // towards the next call.
    EXPECT_EQ(timers().compensateTimer(f)->curFrame, 1);

    // A second addWithCompensate keeps the old record and its count.
    timers().addWithCompensate(1000, f);
    EXPECT_EQ(timers().compensateTimer(f)->totalFrame, 3);
    EXPECT_EQ(timers().compensateTimer(f)->curFrame, 1);
    EXPECT_TRUE(timers().hasCompensateTimer(f));
    EXPECT_FALSE(timers().hasNormalTimer(f));
    timers().Remove(f);
    EXPECT_FALSE(timers().hasTimer(f));
}

TEST_F(Timers, TheCompensatingParameterIsPassedWhenNotNull) {
    Callback f = recorder("f");
    // An interval timer would drop a parameter of 0; here it is passed on. The 10 ms interval
    // comes to zero frames, so a single compensateHandler call is enough to fire.
    timers().addWithCompensate(10, f, 0);
    timers().compensateHandler();
    EXPECT_EQ(calls, (std::vector<std::string>{"f(0)"}));
}

TEST_F(Timers, TheFrameRateIsTakenWhenTheServiceIsCreated) {
    // Must come before the first timers() call in this test, which creates the service and fixes
    // its rate at 60.
    testsupport::provideFrameRate(60);
    EXPECT_EQ(timers().createHandlerInfo(1000, nullptr).totalFrame, 60);
    testsupport::provideFrameRate(24);
    EXPECT_EQ(timers().createHandlerInfo(1000, nullptr).totalFrame, 60);
    // TearDown leaves the provider alone, so it is withdrawn here to keep the rate from reaching
    // other suites.
    common::Seams::Seam<common::Time::StageFrameRateAsks>::withdraw();
}

TEST_F(Timers, AnOwnerRemovesAllItsTimersOnDispose) {
    struct Owner {
        int ticks = 0;
        void tick() { ++ticks; }
        void other(const Value&) { ++ticks; }
    } owner;
    Callback keep = recorder("keep");
    timers().Add(0, Callback(&owner, &Owner::tick));
    timers().addWithCompensate(0, Callback(&owner, &Owner::other));
    timers().Add(0, keep);
    // Clears the owner's timers of both kinds in one call. The recorder was not bound to this
    // owner, so it stays.
    timers().RemoveAllOf(&owner);
    timers().newFrameHandler(0.1);
    timers().compensateHandler();
    EXPECT_EQ(owner.ticks, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep"}));
}

TEST_F(Timers, AFailingCallbackIsReportedAndTheOthersStillFire) {
    std::vector<std::string> reported;
    runtime::setUncaughtHandler([&reported](const std::string& line) { reported.push_back(line); });
    Callback bad([](const Value&) { throw runtime::Error("boom"); });
    Callback good = recorder("good");
    timers().Add(0, bad);
    timers().Add(0, good);
    // The same callback may be held as an interval timer and as a compensating one; the report's
    // wording tells which of them failed.
    timers().addWithCompensate(0, bad);
    timers().newFrameHandler(0.1);
    timers().compensateHandler();
    EXPECT_EQ(calls, (std::vector<std::string>{"good"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"Uncaught error in an interval timer: Error: boom",
                                                  "Uncaught error in a compensating timer: Error: boom"}));
}

TEST_F(Timers, TheFirstEngineFrameAfterAnAbsenceFiresEachDueTimerOnce) {
    Callback f = recorder("f");
    Callback g = recorder("g");
    TimerManage::onEngineFrame();
    timers().Add(1000, f);
    timers().Add(60'000, g);
    // Six hours would hold 21600 intervals of f and 360 of g, but missed intervals are not made
    // up.
    engineFrameAfter(6 * 3'600'000.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "g"}));
}
