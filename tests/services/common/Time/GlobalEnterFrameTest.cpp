/*
 * Drives the logical frame clock by hand and checks what it counts and runs. A test advances a
 * manual time and calls onNativeFrame, which runs the render step, moves the frame count on and
 * then calls the callbacks booked for that frame. Time lost in late frames is made up with extra
 * logical frames. The clock is one shared instance with static bookings, so the fixture disposes
 * it before and after each test. CallBack, a call that runs at once or some frames later, is
 * tested on top of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/CallBack.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/GlobalEnterFrameAsks.h"
#include "services/common/Time/StageFrameRate.h"
#include "tests/support/FixedFrameRate.h"

using common::Time::CallBack;
using common::Time::GlobalEnterFrame;
using runtime::Array;
using runtime::Function;
using runtime::Value;

namespace {

// The registry's render step, as the test counts it.
struct RenderStep : common::Time::GlobalEnterFrameAsks {
    // Must be set before the first frame, as calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> step;
    void renderStep() override { step(); }
};

// A started clock at 30 frames per second on a manual clock, with a render step that counts.
class FrameClock : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts each test with a new clock. Several tests compare currentFrame() with absolute
        // numbers and rely on a count that begins at 0.
        GlobalEnterFrame::disposeInstance();
        // A rate provided earlier would change every number below. Without a provider the default
        // of 30 applies.
        common::Seams::Seam<common::Time::StageFrameRateAsks>::withdraw();
        auto render = std::make_shared<RenderStep>();
        render->step = [this] {
            ++renderSteps;
            // Lets a test run its own code in the middle of a runtime frame, before the frame
            // count moves on.
            if (onRender) onRender();
        };
        common::Seams::Seam<common::Time::GlobalEnterFrameAsks>::provide(render);
        clockRef().setCompensationTimer([this] { ++compensations; });
    }
    void TearDown() override {
        GlobalEnterFrame::disposeInstance();
        runtime::setUncaughtHandler(nullptr);
    }
    static GlobalEnterFrame& clockRef() { return GlobalEnterFrame::getInstance(); }
    // One runtime frame `ms` after the previous one (34 ms adds no lag at 30 frames per second).
    void frameAfter(double ms) {
        // The time has to move first, because the frame measures its lateness from the time it
        // finds when it is called.
        time->advance(ms);
        GlobalEnterFrame::onNativeFrame();
    }

    runtime::ScopedManualClock time{1000};
    int renderSteps = 0;
    int compensations = 0;
    std::function<void()> onRender;
};

}  // namespace

TEST_F(FrameClock, LateFramesAddCatchUpSteps) {
    struct Case {
        const char* name;
        std::vector<double> gaps;
        uint32_t frames;       // logical frames advanced
        int32_t lag;           // lag left
    };
    // Lag is kept in whole milliseconds, with fractions cut off. A 50 ms frame is 16.67 late and
    // adds 16, so three make 48. One catch-up takes 33.33 away and leaves 14. For the stall, 9999
    // is left after the first frame; each catch-up effectively costs 34, and 294 of them use up
    // 9996, leaving 3.
    const Case cases[] = {
        {"on time", {33, 33, 34}, 3, 0},
        {"three 50 ms frames: one catch-up at a lag of 48", {50, 50, 50}, 4, 14},
        {"a 10,033 ms stall: 294 catch-up steps", {10033}, 295, 3},
        {"an early frame lowers the lag", {20}, 1, -13},
        {"a lag of 33 is not yet a frame", {67}, 1, 33},
        {"a lag of 34 is one frame", {68}, 2, 0},
    };
    double start = 10'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts 100 seconds after the one before. startTimer takes the new time as its
        // base and clears the lag, so neither the jump nor an earlier case's lag is counted.
        time->set(start += 100'000);
        clockRef().startTimer();
        // The counters run on through all cases, so each case compares differences and not totals.
        uint32_t first = GlobalEnterFrame::currentFrame();
        int renders = renderSteps;
        int comps = compensations;
        for (double gap : c.gaps) frameAfter(gap);
        EXPECT_EQ(GlobalEnterFrame::currentFrame() - first, c.frames);
        EXPECT_EQ(clockRef().totalDifferent(), c.lag);
        // Rendering happens once per runtime frame: the stall advances 295 logical frames but
        // renders once.
        EXPECT_EQ(renderSteps - renders, static_cast<int>(c.gaps.size()));
        // Every logical frame, catch-up or not, runs the compensating timers.
        EXPECT_EQ(compensations - comps, static_cast<int>(c.frames));
    }
}

TEST_F(FrameClock, FollowsTheStageFrameRate) {
    testsupport::provideFrameRate(60);
    clockRef().startTimer();
    frameAfter(50);  // lateness 33: two logical frames at 16.67 ms
    // After the catch-up, a lag of 16 is left. That is below 16.67, so no third frame follows.
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 2u);
    testsupport::provideFrameRate(0);  // a broken rate falls back to 30
    EXPECT_DOUBLE_EQ(common::Time::stageFrameTime(), 1000.0 / 30);
    common::Seams::Seam<common::Time::StageFrameRateAsks>::withdraw();
}

TEST_F(FrameClock, StopHaltsTheCountAndRestartDropsTheAbsence) {
    clockRef().startTimer();
    frameAfter(34);
    clockRef().stop();
    // A whole minute passes while stopped. The frame is neither counted nor rendered.
    frameAfter(60'000);
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 1u);
    EXPECT_EQ(renderSteps, 1);
    clockRef().startTimer();
    frameAfter(34);
    // The count continues from 1 and does not restart, and the minute away brings no catch-up
    // steps.
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 2u);
}

TEST_F(FrameClock, FrameDelayCallbacksRunOnTheirFrame) {
    std::vector<std::string> log;
    // A function that takes an Array gets all booked arguments in it, while one without
    // parameters, such as g below, is called plainly.
    Function f([&log](const Array& args) {
        std::string line = "f";
        for (const Value& v : args) line += " " + v.toString();
        log.push_back(line);
    });
    Function g([&log]() { log.push_back("g"); });

    // Between frames, a delay of 1 is the next runtime frame.
    GlobalEnterFrame::addFrameDelayCallBack(1, f);
    // The booking is made at frame 0 for frame 1, which this call reaches.
    frameAfter(34);
    EXPECT_EQ(log, (std::vector<std::string>{"f"}));

    // Booked during the render step, it runs in the same runtime frame.
    log.clear();
    // At this point the count has not moved yet, so a delay of 1 names the frame that this same
    // call is about to run.
    onRender = [&] { GlobalEnterFrame::addFrameDelayCallBack(1, g); };
    frameAfter(34);
    // The hook would otherwise book g again in each later frame and disturb the logs below.
    onRender = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"g"}));

    // Newest booking first; arguments are spread.
    log.clear();
    GlobalEnterFrame::addFrameDelayCallBack(2, f, Array{7, "a"});
    GlobalEnterFrame::addFrameDelayCallBack(2, g);
    frameAfter(34);
    // Two frames were asked for, so the first of them must stay silent.
    EXPECT_TRUE(log.empty());
    frameAfter(34);
    EXPECT_EQ(log, (std::vector<std::string>{"g", "f 7 a"}));
}

TEST_F(FrameClock, DelayZeroBetweenFramesNeverRunsAndStaysUntilDeleted) {
    int calls = 0;
    Function f([&calls]() { ++calls; });
    // The return value is the number of the frame booked, here the current one, whose callbacks
    // have already had their turn. It is also the key for looking up and deleting the entry.
    int32_t frame = GlobalEnterFrame::addFrameDelayCallBack(0, f);
    frameAfter(34);
    frameAfter(34);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GlobalEnterFrame::frameDelayCount(frame), 1u);
    GlobalEnterFrame::deleteFrameDelayCallBack(frame, f);
    // Removing the last entry removes the list as well, so an empty list is not left behind for
    // that frame.
    EXPECT_FALSE(GlobalEnterFrame::hasFrameDelayList(frame));
}

TEST_F(FrameClock, BookingsMadeWhileAFrameRunsJoinItsPass) {
    std::vector<std::string> log;
    // Declared before first, which holds it by reference and books it while running.
    Function second([&log]() { log.push_back("second"); });
    Function first([&log, &second]() {
        log.push_back("first");
        // A delay of 0 does work here, because the list of the current frame is still being run
        // and is read again for new entries.
        GlobalEnterFrame::addFrameDelayCallBack(0, second);
    });
    GlobalEnterFrame::addFrameDelayCallBack(1, first);
    frameAfter(34);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // After the pass the list of that frame is gone, including the entry that was added late.
    EXPECT_FALSE(GlobalEnterFrame::hasFrameDelayList(static_cast<int32_t>(GlobalEnterFrame::currentFrame())));
}

TEST_F(FrameClock, DeleteMatchesTheFirstArgumentWhenGiven) {
    int calls = 0;
    Function f([&calls](const Array&) { ++calls; });
    struct Case {
        const char* name;
        Value param;
        bool removed;
    };
    // The entry is booked with 7 and "a", and the comparison covers the 7 alone. An empty or falsy
    // value switches the comparison off, so passing 0 removes the entry with 7 too. Types must
    // agree: the string "7" does not match.
    const Case cases[] = {
        {"equal first argument", 7, true},
        {"other first argument", 8, false},
        {"no argument given matches any", Value(), true},
        {"a falsy argument matches any", 0, true},
        {"a string is not the number", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t frame = GlobalEnterFrame::addFrameDelayCallBack(2, f, Array{7, "a"});
        GlobalEnterFrame::deleteFrameDelayCallBack(frame, f, c.param);
        EXPECT_EQ(GlobalEnterFrame::frameDelayCount(frame), c.removed ? 0u : 1u);
        EXPECT_EQ(GlobalEnterFrame::hasFrameDelayList(frame), !c.removed);
        // Clears what a non-matching case left behind. No frame runs between cases, so they all
        // book the same frame and a leftover would spoil the next count.
        GlobalEnterFrame::deleteFrameDelayCallBack(frame, f);
    }
    // An entry without arguments matches whatever is given.
    int32_t frame = GlobalEnterFrame::addFrameDelayCallBack(2, f);
    GlobalEnterFrame::deleteFrameDelayCallBack(frame, f, 8);
    EXPECT_FALSE(GlobalEnterFrame::hasFrameDelayList(frame));
    // Two frames reach the one that was booked, which proves that deleted entries are really not
    // called.
    frameAfter(34);
    frameAfter(34);
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameClock, ClearLeavesTheCurrentFrameAndRemovesOneEntryPerFrame) {
    Function f([]() {});
    Function other([]() {});
    int32_t current = GlobalEnterFrame::addFrameDelayCallBack(0, f);
    int32_t later = GlobalEnterFrame::addFrameDelayCallBack(3, f);
    GlobalEnterFrame::addFrameDelayCallBack(3, f);
    GlobalEnterFrame::addFrameDelayCallBack(3, other);
    // Frame 3 holds f, f and other. One f goes, which leaves 2, and the entry in the current frame
    // is not touched. One call is therefore not enough to remove a function booked twice for a
    // frame.
    GlobalEnterFrame::clearFrameDelayCallBack(f);
    EXPECT_EQ(GlobalEnterFrame::frameDelayCount(current), 1u);
    EXPECT_EQ(GlobalEnterFrame::frameDelayCount(later), 2u);
}

TEST_F(FrameClock, AnOwnerRemovesAllItsEntriesOnDispose) {
    struct Owner {
        int calls = 0;
        // Owner and bystander share this method, so entries can be told apart by the receiver
        // alone.
        void tick() { ++calls; }
    } owner, bystander;
    int32_t running = 0;
    Function stray([&]() { GlobalEnterFrame::clearFrameDelayCallBacksOf(&owner); });
    // The owner is disposed by a callback of the frame its own entry waits in.
    GlobalEnterFrame::addFrameDelayCallBack(1, Function(&owner, &Owner::tick));
    // Booked after the owner's entry and so run before it, as the newest goes first. The owner's
    // entry must then vanish from a list that is already being run.
    running = GlobalEnterFrame::addFrameDelayCallBack(1, stray);
    GlobalEnterFrame::addFrameDelayCallBack(4, Function(&owner, &Owner::tick));
    GlobalEnterFrame::addFrameDelayCallBack(4, Function(&bystander, &Owner::tick));
    // Four frames reach the later bookings: the owner's entry there must be gone as well, while
    // the bystander's runs.
    for (int i = 0; i < 4; ++i) frameAfter(34);
    EXPECT_EQ(owner.calls, 0);
    EXPECT_EQ(bystander.calls, 1);
    EXPECT_FALSE(GlobalEnterFrame::hasFrameDelayList(running));
}

TEST_F(FrameClock, WeakCallbacksSkipAGoneReceiver) {
    struct Target : runtime::Object {
        // Points to a counter outside the object, so the count can still be read after the object
        // is gone.
        int* calls;
        explicit Target(int* c) : calls(c) {}
        void tick() { ++*calls; }
    };
    int calls = 0;
    auto target = std::make_shared<Target>(&calls);
    GlobalEnterFrame::addFrameDelayCallBack(1, Function::weak(target, &Target::tick));
    // Drops the last owning pointer. The booking must not keep the target alive, nor call it
    // afterwards.
    target.reset();
    frameAfter(34);
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameClock, AFailingCallbackIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    runtime::setUncaughtHandler([&reported](const std::string& line) { reported.push_back(line); });
    int after = 0;
    Function ok([&after]() { ++after; });
    Function bad([]() { throw runtime::RangeError("out of range"); });
    GlobalEnterFrame::addFrameDelayCallBack(1, ok);
    // Booked last and so run first, which means that ok is called after the failure and not before
    // it.
    GlobalEnterFrame::addFrameDelayCallBack(1, bad);
    onRender = [] { throw std::runtime_error("render failed"); };
    frameAfter(34);
    EXPECT_EQ(after, 1);
    // The render step threw before the count moved on, yet the frame is still counted.
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 1u);
    ASSERT_EQ(reported.size(), 2u);
    // A standard exception is reported as "Error", while a runtime error keeps its own class name,
    // as in the next line.
    EXPECT_EQ(reported[0], "Uncaught error in render step: Error: render failed");
    EXPECT_EQ(reported[1], "Uncaught error in a frame-delay callback: RangeError: out of range");
}

TEST_F(FrameClock, CallBackRunsOnceAtOnceOrFramesLater) {
    std::vector<std::string> log;
    Function h([&log](const Array& args) {
        std::string line = "h";
        for (const Value& v : args) line += " " + v.toString();
        log.push_back(line);
    });

    // The last argument chooses between running inside execute() and waiting for a later frame.
    CallBack now(h, Array{1, 2}, false);
    now.execute();
    // The first call used the object up and disposed it, so this one does nothing.
    now.execute();
    EXPECT_EQ(log, (std::vector<std::string>{"h 1 2"}));
    EXPECT_TRUE(now.isDisposed());

    log.clear();
    CallBack later(h, std::nullopt, true);
    // Counts in logical frames, so the first of the two frames below must log nothing.
    later.delayFrame = 2;
    later.execute();
    frameAfter(34);
    EXPECT_TRUE(log.empty());
    frameAfter(34);
    EXPECT_EQ(log, (std::vector<std::string>{"h"}));

    // Disposed or destroyed before its frame, a deferred call never runs.
    log.clear();
    CallBack cancelled(h, std::nullopt, true);
    cancelled.execute();
    cancelled.dispose();
    {
        // The inner scope destroys the object while its call is still booked. The booking must go
        // with it, or the frame below would reach a dead object.
        CallBack dropped(h, std::nullopt, true);
        dropped.execute();
    }
    frameAfter(34);
    EXPECT_TRUE(log.empty());

    // A CallBack booked as such is executed by the clock.
    auto booked = std::make_shared<CallBack>(h, Array{"x"}, false);
    // Booked as an object instead of a function, it brings its own arguments, so none are given
    // here.
    GlobalEnterFrame::addFrameDelayCallBack(1, booked);
    frameAfter(34);
    EXPECT_EQ(log, (std::vector<std::string>{"h x"}));
}
