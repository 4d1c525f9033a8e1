// What counts as a tap: touch sequences through the engine's touch processor.
#include "display/events/Tap.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/system/NativeApplication.h"
#include "tests/display/support/EngineFixture.h"

using engine::events::TouchPhase;

namespace {

// One touch update: finger, phase and stage position.
struct Step {
    // The finger number is the touch id, so steps of different fingers can overlap in one
    // sequence.
    int finger;
    const char* phase;
    double x, y;
};

// Target and neighbour sit side by side under one holder, so the tests can tell a touch on a child
// from one on its sibling. The fixture keeps the objects alive, as the tests hand them to onTap()
// by reference.
class TapTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // The engine must be running before stage() and touchProcessor() are used.
        startEngine();
        // A 100 x 40 target at (100, 100), a child of a sprite that also holds a
        // neighbour right of it.
        holder = std::make_shared<engine::display::Sprite>();
        target = std::make_shared<engine::display::Quad>(100, 40);
        target->setX(100);
        target->setY(100);
        neighbour = std::make_shared<engine::display::Quad>(100, 40);
        neighbour->setX(200);
        neighbour->setY(100);
        holder->addChild(target);
        holder->addChild(neighbour);
        stage().addChild(holder);
    }

    // Advancing after each step makes it a frame of its own, 0.1 apart. Queuing the whole sequence
    // first would leave the grouping into batches to the processor.
    void play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            engine().touchProcessor()->enqueue(s.finger, s.phase, s.x, s.y);
            engine().touchProcessor()->advanceTime(0.1);
        }
    }

    std::shared_ptr<engine::display::Sprite> holder;
    std::shared_ptr<engine::display::Quad> target, neighbour;
};

}  // namespace

TEST_F(TapTest, TouchSequencesAndTheTapsTheyMake) {
    // Target bounds x 100..200, y 100..140; the margin is 50 beyond them.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int taps;
    };
    // Worked edges: (250, 190) lies exactly 50 beyond the right edge at 200 and the bottom edge at
    // 140 and still counts, while x 251 is one past the margin. Straying to y 300 spoils the press
    // for good, even though it ends on the target.
    const std::vector<Case> cases = {
        {"tap", {{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::ENDED, 150, 120}}, 1},
        {"moved inside",
         {{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::MOVED, 190, 130}, {0, TouchPhase::ENDED, 190, 130}},
         1},
        {"released within the margin",
         {{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::MOVED, 250, 190}, {0, TouchPhase::ENDED, 250, 190}},
         1},
        {"dragged out beyond the margin",
         {{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::MOVED, 251, 120}, {0, TouchPhase::ENDED, 251, 120}},
         0},
        {"strayed and came back",
         {{0, TouchPhase::BEGAN, 150, 120},
          {0, TouchPhase::MOVED, 150, 300},
          {0, TouchPhase::MOVED, 150, 120},
          {0, TouchPhase::ENDED, 150, 120}},
         0},
        {"began elsewhere, ended on it", {{0, TouchPhase::BEGAN, 250, 120}, {0, TouchPhase::ENDED, 150, 120}}, 0},
        {"second finger ignored while the first presses",
         {{0, TouchPhase::BEGAN, 150, 120},
          {1, TouchPhase::BEGAN, 160, 120},
          {1, TouchPhase::ENDED, 160, 120},
          {0, TouchPhase::ENDED, 150, 120}},
         1},
        {"two taps in a row",
         {{0, TouchPhase::BEGAN, 150, 120},
          {0, TouchPhase::ENDED, 150, 120},
          {0, TouchPhase::BEGAN, 110, 110},
          {0, TouchPhase::ENDED, 110, 110}},
         2},
    };
    // The cases share one engine and target, so each sequence has to lift all its fingers; one
    // left down would carry over into the next case.
    for (const Case& c : cases) {
        int taps = 0;
        runtime::Subscription token = engine::events::onTap(*target, [&taps] { ++taps; });
        play(c.steps);
        EXPECT_EQ(taps, c.taps) << c.name;
        // Without this the listener would stay on the shared target and go on writing to a counter
        // of a finished iteration.
        token.cancel();
    }
}

TEST_F(TapTest, AnInterruptedPressEndsAsATapAndTheTokenStopsListening) {
    int taps = 0;
    engine::events::TouchEvent* seen = nullptr;
    // onTap() also takes a callback that receives the touch event. Its address is compared with
    // null later and never read through.
    runtime::Subscription token = engine::events::onTap(*target, [&](engine::events::TouchEvent& event) {
        ++taps;
        seen = &event;
    });
    // The press stays open, with no ENDED step, so the end can come only from the deactivation.
    play({{0, TouchPhase::BEGAN, 150, 120}});
    auto& app = runtime::NativeApplication::instance();
    app.deactivate();
    // The application object is shared by the whole process, so it is put back to active for the
    // tests that follow.
    app.activate();
    EXPECT_EQ(taps, 1);
    EXPECT_NE(seen, nullptr);

    token.cancel();
    play({{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::ENDED, 150, 120}});
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTest, ATouchDownBeforeTheListeningCountsWhenItEndsUnlessAnotherPresses) {
    int taps = 0;
    // Both fingers go down before anyone listens, so the listener has not seen either press begin.
    play({{0, TouchPhase::BEGAN, 150, 120}, {1, TouchPhase::BEGAN, 160, 120}});
    runtime::Subscription token = engine::events::onTap(*target, [&taps] { ++taps; });
    // Finger 0 ends far outside the margin and still counts: with no press followed from its
    // start, there is none that the move could spoil. Finger 1 stays down.
    play({{0, TouchPhase::MOVED, 400, 400}, {0, TouchPhase::ENDED, 400, 400}});
    EXPECT_EQ(taps, 1);

    // A press followed from its start keeps the fingers that were down before out.
    play({{2, TouchPhase::BEGAN, 150, 120}, {1, TouchPhase::ENDED, 160, 120}});
    EXPECT_EQ(taps, 1);
    // Finger 2 began while the listener was attached, so its own end makes the second tap; the end
    // of finger 1 just before left the count at 1.
    play({{2, TouchPhase::ENDED, 150, 120}});
    EXPECT_EQ(taps, 2);
    token.cancel();
}

TEST_F(TapTest, ATapOnAChildCountsForItsHolderButNotForTheSibling) {
    int holderTaps = 0, neighbourTaps = 0;
    // The returned subscriptions are dropped, yet the holder still has to hear the tap, so letting
    // go of a token does not end the listening as cancel() does.
    engine::events::onTap(*holder, [&] { ++holderTaps; });
    engine::events::onTap(*neighbour, [&] { ++neighbourTaps; });
    // The touch lands on the target and its event bubbles up to the holder. The neighbour is not
    // on that path.
    play({{0, TouchPhase::BEGAN, 150, 120}, {0, TouchPhase::ENDED, 150, 120}});
    EXPECT_EQ(holderTaps, 1);
    EXPECT_EQ(neighbourTaps, 0);
}
