/*
 * Feeds touch updates to a TouchProcessor and compares what two quads on a stage hear of them.
 * enqueue() stores an update and advanceTime() works off the queue in batches, each with at most
 * one update per finger, so a single frame can send several events. The quads' listeners write one
 * line per event into a shared log, whose order is part of what is tested. Deactivating the
 * application is the other way in: it ends the tracked touches at once, without advanceTime().
 */
#include "display/events/TouchProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Trace.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/system/NativeApplication.h"

namespace {

using engine::display::Quad;
using engine::display::Stage;
using engine::events::EventListener;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using engine::events::TouchProcessor;
using TouchLog = std::vector<std::string>;

// Exposes the queue and the tracked touches.
class TestProcessor : public TouchProcessor {
public:
    using TouchProcessor::TouchProcessor;
    // The queue must not be empty; the test that uses this asserts the length first.
    const QueueEntry& lastEntry() const { return mQueue.back(); }
    size_t tracked() const { return mCurrentTouches->size(); }
};

class TouchProcessorTest : public ::testing::Test {
protected:
    // A covers x 0..100 and B x 200..300, both y 0..100, so x 50 hits A and x 250 hits B.
    void SetUp() override {
        a = addQuad("A", 0);
        b = addQuad("B", 200);
    }

    // A 100 x 100 quad at (x, 0) that logs every touch event it hears: its name and
    // every touch of the event as id:phase.
    std::shared_ptr<Quad> addQuad(const std::string& name, double x) {
        auto quad = std::make_shared<Quad>(100, 100);
        quad->setX(x);
        quad->setName(name);
        stage->addChild(quad);
        // The listener is stored on the quad itself, so capturing the shared pointer would make a
        // cycle that keeps the quad alive forever.
        Quad* self = quad.get();
        quad->addEventListener(TouchEvent::TOUCH, EventListener([this, self](TouchEvent* e) {
                                   std::string line = self->name();
                                   // An event carries the touches of the whole batch, so A also
                                   // logs fingers that are on B.
                                   for (const auto& t : e->touches())
                                       line += " " + std::to_string(t->id()) + ":" + t->phase();
                                   // Marks events after which no live touch remains on this quad,
                                   // because it ended or hovered away.
                                   if (!e->interactsWith(self)) line += " (left)";
                                   log.push_back(line);
                               }));
        return quad;
    }

    // Declared before the processor, which is built from it; members are initialised in order of
    // declaration.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 320);
    std::shared_ptr<Quad> a, b;
    TestProcessor processor{stage};
    TouchLog log;
};

TEST_F(TouchProcessorTest, FingerDownAndUpInOneFrameGivesTwoBatches) {
    processor.enqueue(3, TouchPhase::BEGAN, 50, 50);
    // The second update of finger 3 cannot join the batch that holds its first, so the listener
    // sees both phases although one frame handles them.
    processor.enqueue(3, TouchPhase::ENDED, 50, 50);
    processor.advanceTime(0.1);
    EXPECT_EQ(log, (TouchLog{"A 3:began", "A 3:ended (left)"}));
    EXPECT_EQ(processor.tracked(), 0u);
    EXPECT_EQ(processor.queueLength(), 0u);
}

TEST_F(TouchProcessorTest, OneUpdatePerFingerPerBatchAndStillFingersAreStationary) {
    processor.enqueue(5, TouchPhase::BEGAN, 50, 50);
    processor.enqueue(6, TouchPhase::BEGAN, 250, 50);
    processor.advanceTime(0.1);
    log.clear();

    // Three batches: 5 and 6 moved; 5 moved to (70, 70); 5 ended. Finger 6 has no update in the
    // last two and is listed as stationary, and B, whose only finger is still, is not told of
    // them.
    processor.enqueue(5, TouchPhase::MOVED, 60, 60);
    processor.enqueue(6, TouchPhase::MOVED, 260, 50);
    processor.enqueue(5, TouchPhase::MOVED, 70, 70);
    processor.enqueue(5, TouchPhase::ENDED, 70, 70);
    processor.advanceTime(0.1);
    EXPECT_EQ(log, (TouchLog{"A 5:moved 6:moved", "B 5:moved 6:moved", "A 5:moved 6:stationary",
                        "A 5:ended 6:stationary (left)"}));
    // Finger 6 was never lifted and stays tracked.
    EXPECT_EQ(processor.tracked(), 1u);

    // A frame with nothing queued sends nothing.
    log.clear();
    processor.advanceTime(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchProcessorTest, FingerStaysBoundToTheObjectItBeganOn) {
    processor.enqueue(1, TouchPhase::BEGAN, 50, 50);
    processor.advanceTime(0.1);
    // x 250 is over B, but a pressed finger keeps its first target, so B hears nothing.
    processor.enqueue(1, TouchPhase::MOVED, 250, 50);
    processor.advanceTime(0.1);
    processor.enqueue(1, TouchPhase::ENDED, 250, 50);
    processor.advanceTime(0.1);
    EXPECT_EQ(log, (TouchLog{"A 1:began", "A 1:moved", "A 1:ended (left)"}));
}

TEST_F(TouchProcessorTest, HoverMovingToAnotherObjectTellsTheOldOneFirst) {
    processor.enqueue(0, TouchPhase::HOVER, 50, 50);
    processor.advanceTime(0.1);
    // A hovering pointer is not bound as a pressed finger is. The object it leaves gets the event
    // first, marked as left, then the new one.
    processor.enqueue(0, TouchPhase::HOVER, 250, 50);
    processor.advanceTime(0.1);
    EXPECT_EQ(log, (TouchLog{"A 0:hover", "A 0:hover (left)", "B 0:hover"}));

    // Every later batch reuses the records of the earlier ones.
    log.clear();
    // The pointer starts over B. Going to 50 and to 250 logs two lines each, 250 to 260 stays on B
    // and logs one, and the way back to 50 logs two again: seven lines.
    for (double x : {50.0, 250.0, 260.0, 50.0}) {
        processor.enqueue(0, TouchPhase::HOVER, x, 50);
        processor.advanceTime(0.1);
    }
    EXPECT_EQ(log, (TouchLog{"B 0:hover (left)", "A 0:hover", "A 0:hover (left)", "B 0:hover", "B 0:hover",
                             "B 0:hover (left)", "A 0:hover"}));
}

TEST_F(TouchProcessorTest, TapCountsByTimeAndDistanceBetweenBeginnings) {
    struct Tap {
        // The gap is the time advanced in the frame that handles this tap, so it lies between the
        // previous beginning and this one.
        double gap, x;
        int expected;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
    };
    // 25 apart still continues the count and 40 does not; 0.2 after the last beginning is in time
    // and 0.35 is too late. Position is compared with the previous tap, so 100, 110, 115 counts up
    // to 3.
    const std::vector<Case> cases = {
        {"double then triple", {{0.1, 100, 1}, {0.2, 110, 2}, {0.2, 115, 3}}},
        {"too far", {{0.1, 100, 1}, {0.2, 140, 1}}},
        {"exactly the distance", {{0.1, 100, 1}, {0.2, 125, 2}}},
        {"too late", {{0.1, 100, 1}, {0.35, 100, 1}}},
        {"any finger continues", {{0.1, 100, 1}, {0.1, 100, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage and processor for each case, so no earlier tap can be continued.
        auto s = std::make_shared<Stage>(480, 320);
        TouchProcessor p(s);
        std::vector<int> counts;
        s->addEventListener(TouchEvent::TOUCH, EventListener([&](TouchEvent* e) {
                                // The batch with the ended phase has no match here, so each tap
                                // adds one count.
                                if (auto* t = e->getTouch(s.get(), TouchPhase::BEGAN)) counts.push_back(t->tapCount());
                            }));
        std::vector<int> expected;
        int id = 1;
        for (const auto& tap : c.taps) {
            p.enqueue(id, TouchPhase::BEGAN, tap.x, 50);
            p.enqueue(id, TouchPhase::ENDED, tap.x, 50);
            // Raised after both updates are queued, so the next tap comes from a different finger
            // and must still count as the second.
            if (c.name == std::string("any finger continues")) ++id;
            p.advanceTime(tap.gap);
            expected.push_back(tap.expected);
        }
        EXPECT_EQ(counts, expected);
    }
}

TEST_F(TouchProcessorTest, MouseLeavingQueuesAHoverJustOutsideTheNearestEdge) {
    struct Case {
        double x, y, exitX, exitY;
    };
    // The pointer goes one unit past the closest edge and keeps its other coordinate: (475, 300)
    // is 5 from the right and 20 from the bottom, giving x 480 + 1. At (0, 0) left and top are
    // equally near and left wins.
    const std::vector<Case> cases = {
        {5, 100, -1, 100}, {475, 300, 481, 300}, {200, 310, 200, 321}, {240, 2, 240, -1}, {0, 0, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        TestProcessor p(stage);
        p.enqueue(0, TouchPhase::HOVER, c.x, c.y);
        p.advanceTime(0.1);
        p.enqueueMouseLeftStage();
        // An assertion that stops the test, as lastEntry() needs an entry to read.
        ASSERT_EQ(p.queueLength(), 1u);
        EXPECT_EQ(p.lastEntry().id, 0);
        EXPECT_EQ(p.lastEntry().phase, TouchPhase::HOVER);
        EXPECT_EQ(p.lastEntry().x, c.exitX);
        EXPECT_EQ(p.lastEntry().y, c.exitY);
    }

    // Only a hovering mouse pointer leaves.
    TestProcessor pressed(stage);
    // The first call finds no pointer at all, the later one finds it pressed; neither may queue
    // anything.
    pressed.enqueueMouseLeftStage();
    pressed.enqueue(0, TouchPhase::BEGAN, 10, 10);
    pressed.advanceTime(0.1);
    pressed.enqueueMouseLeftStage();
    EXPECT_EQ(pressed.queueLength(), 0u);
}

TEST_F(TouchProcessorTest, LeavingTheStageEndsTheHover) {
    processor.enqueue(0, TouchPhase::HOVER, 50, 50);
    processor.advanceTime(0.1);
    processor.enqueueMouseLeftStage();
    processor.advanceTime(0.1);
    // The exit position hits neither quad, so after A is told there is nobody to receive a new
    // hover.
    EXPECT_EQ(log, (TouchLog{"A 0:hover", "A 0:hover (left)"}));
}

TEST_F(TouchProcessorTest, DeactivationEndsEveryFingerInOneEvent) {
    processor.enqueue(1, TouchPhase::BEGAN, 50, 50);
    processor.enqueue(2, TouchPhase::BEGAN, 250, 50);
    processor.advanceTime(0.1);
    log.clear();
    // Queued but not yet handled when the deactivation comes, so finger 7 is not ended with the
    // others. It waits in the queue and begins in the next frame.
    processor.enqueue(7, TouchPhase::BEGAN, 60, 60);

    auto& app = runtime::NativeApplication::instance();
    app.deactivate();
    // Back to active, since the application object outlives this test.
    app.activate();
    EXPECT_EQ(log, (TouchLog{"A 1:ended 2:ended (left)", "B 1:ended 2:ended (left)"}));
    EXPECT_EQ(processor.tracked(), 0u);

    log.clear();
    processor.advanceTime(0.1);
    EXPECT_EQ(log, (TouchLog{"A 7:began"}));
}

TEST_F(TouchProcessorTest, DisposedProcessorNoLongerHearsDeactivation) {
    processor.enqueue(1, TouchPhase::BEGAN, 50, 50);
    processor.advanceTime(0.1);
    log.clear();
    // Finger 1 is still down here, so a processor that kept listening would send its end to A and
    // fill the log.
    processor.dispose();
    auto& app = runtime::NativeApplication::instance();
    app.deactivate();
    app.activate();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchProcessorTest, ListenerErrorLeavesTheProcessorConsistent) {
    // Added after the logging listener, so A's line is written before the error is thrown.
    a->addEventListener(TouchEvent::TOUCH, EventListener([](TouchEvent* e) {
                            if (e->touches().front()->phase() == std::string(TouchPhase::ENDED))
                                throw std::runtime_error("listener failed");
                        }));
    // A batch closes at the first update whose finger it already holds: 1 began; 1 ended with 2
    // began; 2 ended. Finger 2 does not move up into the first batch.
    processor.enqueue(1, TouchPhase::BEGAN, 50, 50);
    processor.enqueue(1, TouchPhase::ENDED, 50, 50);
    processor.enqueue(2, TouchPhase::BEGAN, 250, 50);
    processor.enqueue(2, TouchPhase::ENDED, 250, 50);
    // The second batch (1 ended, 2 began) fails in A's listener: reported there, and
    // the other listeners and batches still run.
    std::vector<std::string> reported;
    // Swaps the process-wide handler to collect the report; the old one goes back right after the
    // frame so that other tests keep it.
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { reported.push_back(line); });
    processor.advanceTime(0.1);
    runtime::setUncaughtHandler(previous);
    EXPECT_EQ(reported, (TouchLog{"Uncaught error in listener of \"touch\": Error: listener failed"}));
    // Finger 1 is dropped although a listener threw while its end was being delivered.
    EXPECT_EQ(processor.tracked(), 0u);
    EXPECT_EQ(log.back(), "B 2:ended (left)");
}

}  // namespace
