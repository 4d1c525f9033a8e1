/*
 * Covers the flatten state, clip rectangle and hit testing of sprites, and the stage's refused
 * setters, hit area and per-frame broadcast. The stage tests share a fixture that makes its stage
 * the global enter-frame registry, so objects with an enter-frame listener get on the stage's
 * frame list. Calling advanceTime then plays one frame, and the tests record which listeners ran,
 * in what order and with what time. Several of them change the display tree or the listeners
 * between frames or in the middle of one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "tests/display/support/Checks.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using engine::display::Sprite;
using engine::display::Stage;
using engine::events::Event;
using engine::events::EventListener;
using runtime::Point;
using runtime::Rectangle;

namespace {
using testdisplay::expectRect;

// A sprite covering (0, 0, 100, 100) with one quad.
std::shared_ptr<Sprite> spriteWithQuad() {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Quad>(100, 100));
    return sprite;
}

// The current stage is where enter-frame listeners register.
class StageTest : public ::testing::Test {
protected:
    // The registry is static state holding a raw pointer to this fixture's stage. TearDown must
    // clear it, because the stage goes away with the fixture and a later test would otherwise
    // reach a dead object.
    void SetUp() override { DisplayObject::setEnterFrameRegistry(stage.get()); }
    void TearDown() override { DisplayObject::setEnterFrameRegistry(nullptr); }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 480, 0x112233);
};
}  // namespace

TEST(Sprite, FlattenStateBeforeAnyRender) {
    Sprite sprite;
    EXPECT_FALSE(sprite.isFlattened());
    int flattenEvents = 0;
    sprite.addEventListener(Event::FLATTEN, EventListener([&flattenEvents] { ++flattenEvents; }));
    sprite.flatten();
    // The flag is set by flatten() itself and does not wait for a first drawing.
    EXPECT_TRUE(sprite.isFlattened());
    EXPECT_EQ(flattenEvents, 1);
    sprite.unflatten();
    EXPECT_FALSE(sprite.isFlattened());
    EXPECT_EQ(sprite.flattenedContents(), nullptr);
}

TEST(Sprite, ClipRectIsCopiedInAndReturnedAsStored) {
    Sprite sprite;
    EXPECT_EQ(sprite.clipRect(), nullptr);
    Rectangle given(1, 2, 3, 4);
    sprite.setClipRect(given);
    // Changing the caller's rectangle afterwards must not reach the stored one.
    given.x = 99;
    expectRect(*sprite.clipRect(), 1, 2, 3, 4);
    // Two calls give the same pointer, so the getter hands out the stored rectangle and not a
    // fresh copy. A null pointer means that no clip is set.
    EXPECT_EQ(sprite.clipRect(), sprite.clipRect());
    sprite.setClipRect(nullptr);
    EXPECT_EQ(sprite.clipRect(), nullptr);
}

TEST(Sprite, BoundsAreCutToTheClipRect) {
    auto sprite = spriteWithQuad();
    // The result is the intersection: the clip spans 10 to 30 on both axes and lies wholly inside
    // the 100 by 100 quad, so the clip itself comes back.
    sprite->setClipRect(Rectangle(10, 10, 20, 20));
    expectRect(sprite->getBounds(sprite.get()), 10, 10, 20, 20);
    // Without any overlap the bounds collapse to an empty rectangle at the origin, not at the
    // clip's position (200, 200).
    sprite->setClipRect(Rectangle(200, 200, 10, 10));
    expectRect(sprite->getBounds(sprite.get()), 0, 0, 0, 0);
}

TEST(Sprite, ClipBoundsOfATurnedSpriteAreTheBoxOfTheTurnedRectangle) {
    auto parent = std::make_shared<Sprite>();
    auto sprite = spriteWithQuad();
    parent->addChild(sprite);
    // A quarter turn maps (x, y) to (-y, x), so the 20 by 10 clip ends up with x from -10 to 0 and
    // y from 0 to 20. The cosine of this angle is not exactly zero in floating point, hence the
    // tolerances.
    sprite->setRotation(3.14159265358979323846 / 2);
    sprite->setClipRect(Rectangle(0, 0, 20, 10));
    Rectangle bounds;
    // The assertion is fatal because the checks on bounds mean nothing if no clip was reported.
    ASSERT_TRUE(sprite->getClipRect(parent.get(), bounds));
    EXPECT_NEAR(bounds.x, -10, 1e-9);
    EXPECT_NEAR(bounds.y, 0, 1e-9);
    EXPECT_NEAR(bounds.width, 10, 1e-9);
    EXPECT_NEAR(bounds.height, 20, 1e-9);
}

TEST(Sprite, TouchesOutsideTheClipRectHitNothing) {
    auto sprite = spriteWithQuad();
    sprite->setClipRect(Rectangle(10, 10, 20, 20));
    EXPECT_NE(sprite->hitTest(Point(15, 15)), nullptr);
    EXPECT_EQ(sprite->hitTest(Point(50, 50)), nullptr);   // on the quad, outside the clip
    EXPECT_EQ(sprite->hitTest(Point(30, 15)), nullptr);   // the right edge is outside
    // With zero width no x satisfies 10 <= x < 10, so even a point on the left edge misses.
    sprite->setClipRect(Rectangle(10, 10, 0, 20));
    EXPECT_EQ(sprite->hitTest(Point(10, 15)), nullptr);
}

TEST_F(StageTest, TransformAndFilterSettersThrow) {
    // The filter row passes null and is still refused, so the setter throws whatever its argument
    // is.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { stage->setWidth(1); }, "Cannot set width of stage"},
        {[&] { stage->setHeight(1); }, "Cannot set height of stage"},
        {[&] { stage->setX(1); }, "Cannot set x-coordinate of stage"},
        {[&] { stage->setY(1); }, "Cannot set y-coordinate of stage"},
        {[&] { stage->setScaleX(2); }, "Cannot scale stage"},
        {[&] { stage->setScaleY(2); }, "Cannot scale stage"},
        {[&] { stage->setSkewX(1); }, "Cannot skew stage"},
        {[&] { stage->setSkewY(1); }, "Cannot skew stage"},
        {[&] { stage->setRotation(1); }, "Cannot rotate stage"},
        {[&] { stage->setFilter(nullptr); }, "Cannot add filter to stage. Add it to 'root' instead!"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            // ADD_FAILURE records the problem and lets the loop go on to the remaining setters,
            // where FAIL would end the test.
            ADD_FAILURE() << "no error for " << message;
        } catch (const runtime::IllegalOperationError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    stage->setAlpha(0.5);  // not refused
    stage->setPivotX(3);
    // The refused setX(1) must not have stored its value before throwing.
    EXPECT_EQ(stage->x(), 0);
}

TEST_F(StageTest, HitTestKeepsToTheStageArea) {
    auto quad = std::make_shared<Quad>(10, 10);
    stage->addChild(quad);
    EXPECT_EQ(stage->hitTest(Point(5, 5)), quad.get());
    // This differs from a sprite's clip rectangle, whose right edge is outside.
    EXPECT_EQ(stage->hitTest(Point(320, 480)), stage.get());  // edges count as inside
    EXPECT_EQ(stage->hitTest(Point(-0.5, 10)), nullptr);
    // A point inside the area that meets no child falls back to the stage itself.
    EXPECT_EQ(stage->hitTest(Point(100, 100)), stage.get());
    // With true as second argument an untouchable stage hides its children as well; with false the
    // flag is ignored and the quad is found again.
    stage->setTouchable(false);
    EXPECT_EQ(stage->hitTest(Point(5, 5), true), nullptr);
    EXPECT_EQ(stage->hitTest(Point(5, 5), false), quad.get());
}

TEST_F(StageTest, PerFrameEventReachesRegisteredObjectsInOrder) {
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    auto late = std::make_shared<Quad>(1, 1);
    stage->addChild(a);
    stage->addChild(b);
    stage->addChild(late);
    std::vector<std::string> calls;
    std::vector<double> times;
    // Limits the changes to the first frame. Without it the second frame would give late another
    // listener.
    bool firstFrame = true;
    a->addEventListener(Event::ENTER_FRAME, EventListener([&](Event* e) {
                            calls.push_back("a");
                            times.push_back(e->data().toNumber());
                            if (firstFrame) {
                                firstFrame = false;
                                // registers during the broadcast: from the next frame on
                                late->addEventListener(Event::ENTER_FRAME,
                                                       EventListener([&] { calls.push_back("late"); }));
                                // leaves the stage during the broadcast: still called this frame
                                b->removeFromParent();
                            }
                        }));
    b->addEventListener(Event::ENTER_FRAME, EventListener([&] { calls.push_back("b"); }));

    stage->advanceTime(0.25);
    // b still runs after a has removed it, and late does not run yet, so the receivers of a frame
    // are settled before the first listener is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    stage->advanceTime(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    // The time passed to advanceTime arrives as the event's data.
    EXPECT_EQ(times, (std::vector<double>{0.25, 0.5}));
}

TEST_F(StageTest, ObjectsOffTheStageGetNoFrameEvent) {
    auto container = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(1, 1);
    container->addChild(child);
    int frames = 0;
    // The listener is added while the child has no stage, so it cannot take effect until the
    // container is attached.
    child->addEventListener(Event::ENTER_FRAME, EventListener([&frames] { ++frames; }));
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 0);
    // Adding the container must also register the child nested inside it, and removing the
    // container must take that child off the list again.
    stage->addChild(container);
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    container->removeFromParent();
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(stage->numEnterFrameListeners(), 0u);
}

// A throwing "enterFrame" listener is reported once per frame; the other
// listeners of its object and every later receiver still get their frame.
TEST_F(StageTest, AThrowingFrameListenerIsReportedAndTheOthersRun) {
    std::vector<std::string> reported;
    // The handler is global and captures a local by reference, so the previous one has to be put
    // back before the test returns.
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { reported.push_back(line); });
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    stage->addChild(a);
    stage->addChild(b);
    std::vector<std::string> calls;
    // The throwing listener comes first on purpose: the second listener of the same object and the
    // one on b both have to survive it.
    a->addEventListener(Event::ENTER_FRAME, EventListener([] { throw runtime::RangeError("bad frame"); }));
    a->addEventListener(Event::ENTER_FRAME, EventListener([&] { calls.push_back("a"); }));
    b->addEventListener(Event::ENTER_FRAME, EventListener([&] { calls.push_back("b"); }));
    stage->advanceTime(0.1);
    stage->advanceTime(0.1);
    runtime::setUncaughtHandler(previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
    // Two frames give two reports. Each line names the event type, the error class and the
    // message.
    EXPECT_EQ(reported,
              (std::vector<std::string>(2, "Uncaught error in listener of \"enterFrame\": RangeError: bad frame")));
}

// Removing through the token takes the object off the stage's frame list, as removing the listener does.
TEST_F(StageTest, AFrameListenerEndedByItsTokenLeavesTheFrameList) {
    auto a = std::make_shared<Quad>(1, 1);
    stage->addChild(a);
    int frames = 0;
    runtime::Subscription token = a->addEventListener(Event::ENTER_FRAME, EventListener([&frames] { ++frames; }));
    stage->advanceTime(0.1);
    // Cancelling has to undo both registrations, the listener on the object and the object's place
    // on the stage's frame list, which the last two checks look at separately.
    token.cancel();
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(a->hasEventListener(Event::ENTER_FRAME));
    EXPECT_EQ(stage->numEnterFrameListeners(), 0u);
}
