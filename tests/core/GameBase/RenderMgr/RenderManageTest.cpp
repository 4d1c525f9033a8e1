/*
 * Feeds the render registry frame times from a manual clock and checks its statistics, its
 * stepping of registered objects and the event it raises for long frames. Most tests call the
 * frame handler directly through frameAfter, while the last one goes through GlobalEnterFrame. The
 * registry and the frame clock are singletons, so the fixture disposes both before and after a
 * test, and the listener it adds lives on the instance of that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBase/RenderMgr/RenderManage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "tests/support/FixedFrameRate.h"

using common::Time::GlobalEnterFrame;
using GameBase::RenderMgr::IRender;
using GameBase::RenderMgr::RenderManage;

namespace {

// Counts before it runs the hook, so a hook that throws still leaves its step counted.
struct Counter : IRender {
    int steps = 0;
    std::function<void()> onStep;
    void step() override {
        ++steps;
        if (onStep) onStep();
    }
};

class Registry : public ::testing::Test {
protected:
    // The clock is a fixture member and so already manual at 2000 when the first registry() call
    // creates the instance. The frame rate provider is withdrawn because the expected numbers
    // below rest on a rate of 30.
    void SetUp() override {
        RenderManage::disposeInstance();
        GlobalEnterFrame::disposeInstance();
        common::Seams::Seam<common::Time::StageFrameRateAsks>::withdraw();
        registry().addEventListener(RenderManage::OVER_FRAME_TIME, runtime::Listener([this](runtime::Event* e) {
            overFrames.push_back(static_cast<RenderManage*>(e->target()) == &registry() ? "over" : "wrong target");
        }));
    }
    void TearDown() override {
        RenderManage::disposeInstance();
        GlobalEnterFrame::disposeInstance();
        // A test's handler may capture its local vector by reference, so it must not outlive the
        // test.
        runtime::setUncaughtHandler(nullptr);
    }
    static RenderManage& registry() { return RenderManage::getInstance(); }
    // The advance becomes the measured frame time, since the handler compares the clock with its
    // previous frame.
    void frameAfter(double ms) {
        time->advance(ms);
        registry().enterFrameHandler();
    }

    runtime::ScopedManualClock time{2000};
    std::vector<std::string> overFrames;
};

}  // namespace

TEST_F(Registry, AFrameOf100MsOrMoreRaisesTheOverFrameEvent) {
    struct Case {
        double ms;
        bool over;
    };
    // The limit includes 100 itself, and 99.9 shows that the time is not rounded up first.
    for (Case c : {Case{150, true}, Case{99, false}, Case{100, true}, Case{99.9, false}, Case{33, false}}) {
        SCOPED_TRACE(c.ms);
        overFrames.clear();
        frameAfter(c.ms);
        EXPECT_EQ(overFrames.size(), c.over ? 1u : 0u);
    }
}

TEST_F(Registry, KeepsTheLastTenFrameTimes) {
    EXPECT_TRUE(std::isnan(RenderManage::diff()));
    EXPECT_TRUE(RenderManage::diffs().empty());
    // Twelve frames of 1 to 12 ms push out the two oldest. The remaining 3 to 12 sum to 75, and 75
    // / 10 gives the average of 7.5.
    for (int i = 1; i <= 12; ++i) frameAfter(i);
    EXPECT_EQ(RenderManage::diffs(), (std::vector<double>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(RenderManage::diff(), 12);
    EXPECT_DOUBLE_EQ(RenderManage::averageDiff(), 7.5);
}

TEST_F(Registry, PublishesTheShortfallAndTheDelayPerFrame) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        int32_t scale;
        int32_t frameDelay;
    };
    // Frames of 20 ms mean 50 per second: scale is 30 - 50 = -20 and the delay is 20 - 33 = -13.
    // Frames of 50 ms mean 20 per second: 30 - 20 = 10 and 50 - 33 = 17.
    const Case cases[] = {
        {"faster than the rate", {20, 20, 20}, -20, -13},
        {"slower than the rate", {50, 50}, 10, 17},
        {"zero frame times give the last value", {0, 0}, 30, -33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Disposal clears the frame times of the case before. The rate then reads 0 until
        // registry() creates a new instance.
        RenderManage::disposeInstance();
        EXPECT_EQ(RenderManage::frameRate(), 0);
        registry();
        EXPECT_EQ(RenderManage::frameRate(), 30);
        EXPECT_EQ(RenderManage::frameRateTime(), 33);
        for (double ms : c.frames) frameAfter(ms);
        EXPECT_EQ(RenderManage::scale(), c.scale);
        EXPECT_EQ(RenderManage::frameDelay(), c.frameDelay);
    }
}

TEST_F(Registry, StepsEachRegisteredObjectOnceBeforeTheOverFrameTest) {
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    // Writes into the same list as the event listener, so one comparison proves that the step came
    // before the event.
    a->onStep = [this] { overFrames.push_back("step"); };
    // The same object is added twice: length counts both entries at first, yet one frame steps it
    // once.
    registry().add(a, 1);
    registry().add(a, 2);
    registry().add(b, 0);
    EXPECT_EQ(registry().length(), 3);
    frameAfter(120);
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(b->steps, 1);
    EXPECT_EQ(overFrames, (std::vector<std::string>{"step", "over"}));

    registry().remove(b.get());
    Counter never;
    registry().remove(&never);
    // After the frame and the removal of b, the doubly added object counts as one entry. Removing
    // an object that was never added changes nothing.
    EXPECT_EQ(registry().length(), 1);
    frameAfter(33);
    EXPECT_EQ(a->steps, 2);
    EXPECT_EQ(b->steps, 1);
}

TEST_F(Registry, AGoneObjectIsSkippedAndAFailingStepIsReported) {
    std::vector<std::string> reported;
    runtime::setUncaughtHandler([&reported](const std::string& line) { reported.push_back(line); });
    auto gone = std::make_shared<Counter>();
    auto failing = std::make_shared<Counter>();
    auto after = std::make_shared<Counter>();
    failing->onStep = [] { throw std::runtime_error("bad step"); };
    registry().add(gone, 0);
    registry().add(failing, 0);
    registry().add(after, 0);
    // Releases the test's pointer before the frame, so the registry meets an entry whose object is
    // gone.
    gone.reset();
    frameAfter(33);
    // The exception is caught around the single step, so the object behind the failing one still
    // gets its turn.
    EXPECT_EQ(after->steps, 1);
    EXPECT_EQ(reported, (std::vector<std::string>{"Uncaught error in a render step: Error: bad step"}));
}

TEST_F(Registry, AStoppedRegistryDoesNothingAndThenMeasuresTheWholePause) {
    auto a = std::make_shared<Counter>();
    registry().add(a, 0);
    registry().stop();
    frameAfter(500);
    EXPECT_EQ(a->steps, 0);
    EXPECT_TRUE(RenderManage::diffs().empty());
    EXPECT_TRUE(overFrames.empty());
    // The stopped frame did not move the time of the last frame, so the next one measures 500 + 10
    // = 510 ms and passes the 100 ms limit.
    registry().startRender();
    frameAfter(10);
    EXPECT_EQ(RenderManage::diff(), 510);
    EXPECT_EQ(overFrames.size(), 1u);
}

TEST_F(Registry, TheFrameClockRunsItOncePerRuntimeFrame) {
    // The listener from SetUp goes with the instance disposed here, which is why a new one is
    // added after the first native frame.
    RenderManage::disposeInstance();
    overFrames.clear();
    RenderManage::hookFrameClock();
    GlobalEnterFrame::getInstance().startTimer();
    auto a = std::make_shared<Counter>();
    time->advance(34);
    GlobalEnterFrame::onNativeFrame();  // creates the registry at the first frame
    registry().addEventListener(RenderManage::OVER_FRAME_TIME,
                                runtime::Listener([this](runtime::Event*) { overFrames.push_back("over"); }));
    registry().add(a, 0);
    time->advance(400);  // a late frame: catch-up steps, but one render step
    GlobalEnterFrame::onNativeFrame();
    EXPECT_EQ(a->steps, 1);
    // The frame counter catches up to 12 while the registry sees one frame of 400 ms.
    EXPECT_EQ(GlobalEnterFrame::currentFrame(), 12u);
    EXPECT_EQ(RenderManage::diff(), 400);
    EXPECT_EQ(overFrames, std::vector<std::string>{"over"});
}
