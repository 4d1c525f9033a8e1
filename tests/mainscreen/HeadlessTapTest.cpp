// Headless taps of two players at once (a battle's beside a tour's) through one
// touch processor.
#include "mainscreen/Tour/HeadlessTap.h"

#include <gtest/gtest.h>

#include <memory>

#include "display/display/Quad.h"
#include "display/events/Tap.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/lang/Subscription.h"
#include "tests/display/support/EngineFixture.h"

namespace {

class HeadlessTapTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        startEngine();
        for (auto* quad : {&left, &right}) {
            *quad = std::make_shared<engine::display::Quad>(60, 40);
            stage().addChild(*quad);
        }
        left->setX(20);
        left->setY(20);
        right->setX(200);
        right->setY(300);
    }

    std::shared_ptr<engine::display::Quad> left, right;
};

}  // namespace

TEST_F(HeadlessTapTest, TwoTapsSettledOnTheSameFrameTakeTurnsAndEachHitsItsTarget) {
    int leftTaps = 0, rightTaps = 0, leftReleases = 0, rightReleases = 0;
    runtime::Subscription onLeft = engine::events::onTap(*left, [&] { ++leftTaps; });
    runtime::Subscription onRight = engine::events::onTap(*right, [&] { ++rightTaps; });
    tour::HeadlessTap first, second;
    for (int frame = 0; frame < 6 * (tour::HeadlessTap::SETTLE_FRAMES + 1); ++frame) {
        engine().touchProcessor()->advanceTime(1.0 / 60);
        leftReleases += first.tapWhenSettled(engine(), left.get()) ? 1 : 0;
        rightReleases += second.tapWhenSettled(engine(), right.get()) ? 1 : 0;
    }
    engine().touchProcessor()->advanceTime(1.0 / 60);
    EXPECT_GE(leftReleases, 2);
    EXPECT_GE(rightReleases, 2);
    EXPECT_EQ(leftTaps, leftReleases) << "a press made while the other was down taps nothing";
    EXPECT_EQ(rightTaps, rightReleases);
}

TEST_F(HeadlessTapTest, ATouchHeldDownOutsideTheTapsHoldsThemBackUntilItEnds) {
    int taps = 0;
    runtime::Subscription onLeft = engine::events::onTap(*left, [&] { ++taps; });
    auto* touches = engine().touchProcessor();
    touches->enqueue(0, engine::events::TouchPhase::BEGAN, 250, 320);
    tour::HeadlessTap tap;
    for (int frame = 0; frame < 3 * tour::HeadlessTap::SETTLE_FRAMES; ++frame) {
        touches->advanceTime(1.0 / 60);
        EXPECT_FALSE(tap.tapWhenSettled(engine(), left.get())) << frame;
    }
    touches->enqueue(0, engine::events::TouchPhase::ENDED, 250, 320);
    bool released = false;
    for (int frame = 0; frame < 3 && !released; ++frame) {
        touches->advanceTime(1.0 / 60);
        released = tap.tapWhenSettled(engine(), left.get());
    }
    EXPECT_TRUE(released);
    touches->advanceTime(1.0 / 60);
    EXPECT_EQ(taps, 1);
}

// A counted run presses after SETTLE_FRAMES shown frames whatever the target does
// (its frames stay the same); on the real clock the press comes once the target
// has stood in one place for STILL_FRAMES frames, so a panel still sliding in is
// not tapped where its button was.
TEST_F(HeadlessTapTest, OnTheRealClockATapWaitsForItsTargetToStandStillNotForTheFrameCount) {
    using tour::HeadlessTap;
    struct Case {
        const char* what;
        bool realClock;
        int32_t movingFrames;  // frames the target moves one pixel each before it stops
        int32_t pressedAfter;  // frames shown until the press
    };
    const Case cases[] = {
        {"counted, still", false, 0, HeadlessTap::SETTLE_FRAMES},
        {"counted, moving", false, 5, HeadlessTap::SETTLE_FRAMES},
        {"real clock, still", true, 0, HeadlessTap::STILL_FRAMES},
        {"real clock, moving", true, 5, 5 + HeadlessTap::STILL_FRAMES - 1},
    };
    for (const Case& c : cases) {
        HeadlessTap::setRealClock(c.realClock);
        left->setX(20);
        HeadlessTap tap;
        int32_t pressedAfter = 0;
        for (int32_t frame = 1; frame <= 3 * HeadlessTap::SETTLE_FRAMES && pressedAfter == 0; ++frame) {
            if (frame <= c.movingFrames) left->setX(20 + frame);
            engine().touchProcessor()->advanceTime(1.0 / 60);
            tap.tapWhenSettled(engine(), left.get());
            if (engine().touchProcessor()->touchDown(0)) pressedAfter = frame;
        }
        EXPECT_EQ(pressedAfter, c.pressedAfter) << c.what;
        // The press is released on the next frame.
        EXPECT_TRUE(tap.tapWhenSettled(engine(), left.get())) << c.what;
        engine().touchProcessor()->advanceTime(1.0 / 60);
    }
    HeadlessTap::setRealClock(false);
}
