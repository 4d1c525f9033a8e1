/*
 * Tests touches and the events that carry them, without a processor: touches are made by hand, put
 * into a shared list and dispatched. A touch keeps the chain of objects from its target up to the
 * root, and dispatching sends the event along that chain. One event is passed through the chains
 * of several touches and remembers whom it has reached, so a common ancestor hears it once. The
 * event tests build a small tree, stage over panel over two boxes, and compare the delivery order
 * in a log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/display/TestDisplayObjects.h"

using namespace testdisplay;
using engine::events::Event;
using engine::events::EventListener;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchList;
using engine::events::TouchPhase;
using runtime::Point;

namespace {

// Setting the target also records its ancestors at that moment, so the object has to be in its
// tree before this is called.
std::shared_ptr<Touch> touchOn(DisplayObject* target, int32_t id, const char* phase, double x = 0, double y = 0) {
    auto t = std::make_shared<Touch>(id);
    t->setTarget(target);
    t->setPhase(phase);
    t->setGlobalX(x);
    t->setGlobalY(y);
    return t;
}

// The list and its touches are shared, not copied, so a phase changed later shows in events built
// from the same list.
std::shared_ptr<TouchList> listOf(std::initializer_list<std::shared_ptr<Touch>> touches) {
    return std::make_shared<TouchList>(touches);
}

}  // namespace

TEST(Touch, StartsEmptyAndRemembersThePreviousPosition) {
    Touch t(7);
    EXPECT_EQ(t.id(), 7);
    EXPECT_EQ(t.phase(), "hover");
    EXPECT_EQ(t.tapCount(), 0);
    EXPECT_EQ(t.pressure(), 1.0);
    EXPECT_EQ(t.width(), 1.0);
    EXPECT_EQ(t.height(), 1.0);
    // An unset coordinate is NaN, which compares unequal even to itself, so equality checks would
    // not work here.
    EXPECT_TRUE(std::isnan(t.globalX()) && std::isnan(t.globalY()));
    EXPECT_TRUE(std::isnan(t.previousGlobalX()) && std::isnan(t.previousGlobalY()));
    EXPECT_TRUE(std::isnan(t.timestamp()));
    EXPECT_EQ(t.target(), nullptr);

    // The first position has no predecessor and becomes its own, so the first update shows no
    // movement. The second call keeps 10 as the previous value while 15 becomes current.
    t.setGlobalX(10);
    EXPECT_EQ(t.previousGlobalX(), 10);
    t.setGlobalX(15);
    EXPECT_EQ(t.previousGlobalX(), 10);
    EXPECT_EQ(t.globalX(), 15);
    t.setGlobalY(-3);
    EXPECT_EQ(t.toString(), "Touch 7: globalX=15, globalY=-3, phase=hover");
}

TEST(Touch, LocationsAreInTheAskedSpace) {
    auto stage = std::make_shared<FakeStage>();
    auto panel = std::make_shared<Container>();
    // Global x maps to (x - 100) / 2 and y to y / 4, so (120, 40) is (10, 10) in the panel and
    // (130, 80) is (15, 20).
    panel->setX(100);
    panel->setScaleX(2);
    panel->setScaleY(4);
    stage->addChild(panel);

    Touch t(0);
    t.setGlobalX(120);
    t.setGlobalY(40);
    EXPECT_EQ(t.getMovement(panel.get()), Point(0, 0));  // right after the first update
    EXPECT_EQ(t.getLocation(panel.get()), Point(10, 10));
    t.setGlobalX(130);
    t.setGlobalY(80);
    // The overload fills and returns the caller's point; the odd start values show that both
    // coordinates are overwritten.
    Point result(99, 99);
    EXPECT_EQ(&t.getLocation(panel.get(), result), &result);
    EXPECT_EQ(result, Point(15, 20));
    EXPECT_EQ(t.getPreviousLocation(panel.get()), Point(10, 10));
    // Movement is the difference of the two converted points: (5, 10) in the scaled panel, (10,
    // 40) on the stage.
    EXPECT_EQ(t.getMovement(panel.get()), Point(5, 10));
    EXPECT_EQ(t.getMovement(stage.get()), Point(10, 40));
    EXPECT_THROW(t.getLocation(nullptr), runtime::TypeError);
}

class TouchEvents : public ::testing::Test {
protected:
    // Also called by hand in one test to get a new tree without the old listeners.
    void SetUp() override {
        stage = std::make_shared<FakeStage>();
        stage->setName("stage");
        panel = std::make_shared<Container>("panel");
        a = std::make_shared<Box>(10, 10, "a");
        b = std::make_shared<Box>(10, 10, "b");
        stage->addChild(panel);
        panel->addChild(a);
        panel->addChild(b);
    }

    // Records every "touch" delivery as "<object>" and returns the log.
    void watch(std::initializer_list<DisplayObject*> objects) {
        for (DisplayObject* o : objects)
            o->addEventListener(TouchEvent::TOUCH, EventListener([this, o](Event* e) {
                // The name in brackets is the event's target, which stays the touched object while
                // the event climbs: "panel(a)" is the panel hearing a touch on a.
                log += o->name() + "(" + static_cast<DisplayObject*>(e->target())->name() + ") ";
            }));
    }

    std::shared_ptr<FakeStage> stage;
    std::shared_ptr<Container> panel;
    std::shared_ptr<Box> a, b;
    std::string log;
};

TEST_F(TouchEvents, Queries) {
    auto onA1 = touchOn(a.get(), 1, TouchPhase::STATIONARY);
    auto onA2 = touchOn(a.get(), 2, TouchPhase::MOVED);
    auto onB = touchOn(b.get(), 3, TouchPhase::BEGAN);
    TouchEvent event(TouchEvent::TOUCH, listOf({onA1, onA2, onB}));

    // An empty phase and an id of -1 match anything, and the first match in list order is
    // returned.
    struct Case {
        DisplayObject* target;
        const char* phase;
        int32_t id;
        Touch* expected;
    };
    // A container matches touches on its descendants, so the panel finds the one on b. Asking a
    // for id 3 gives null, because that touch exists but is on b.
    const Case cases[] = {
        {a.get(), "", -1, onA1.get()},          {a.get(), "moved", -1, onA2.get()},
        {a.get(), "began", -1, nullptr},        {a.get(), "", 3, nullptr},
        {a.get(), "", 2, onA2.get()},           {panel.get(), "began", -1, onB.get()},
        {panel.get(), "", 2, onA2.get()},       {stage.get(), "stationary", -1, onA1.get()},
        {b.get(), "", -1, onB.get()},           {b.get(), "stationary", -1, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event.getTouch(c.target, c.phase, c.id), c.expected)
            << c.target->name() << " " << c.phase << " " << c.id;

    // The list starts with the same touch twice to show that matches are appended: old entries
    // stay in front, and duplicates are not removed.
    TouchList given{onB, onB};
    TouchList& result = event.getTouches(a.get(), "", given);
    EXPECT_EQ(&result, &given);
    EXPECT_EQ(given, (TouchList{onB, onB, onA1, onA2}));
    EXPECT_EQ(event.getTouches(panel.get()).size(), 3u);
    // Queries leave the event's own list as it was.
    EXPECT_EQ(event.touches(), (TouchList{onA1, onA2, onB}));
}

TEST_F(TouchEvents, InteractsWithUntilEveryTouchEnded) {
    auto hover = touchOn(a.get(), 0, TouchPhase::HOVER);
    auto ending = touchOn(a.get(), 1, TouchPhase::ENDED);
    auto list = listOf({hover, ending});
    // One touch that has not ended is enough, and the panel counts as touched through its child.
    EXPECT_TRUE(TouchEvent(TouchEvent::TOUCH, list).interactsWith(a.get()));
    EXPECT_TRUE(TouchEvent(TouchEvent::TOUCH, list).interactsWith(panel.get()));
    EXPECT_FALSE(TouchEvent(TouchEvent::TOUCH, list).interactsWith(b.get()));
    // Changes the touch inside the shared list, so the next event built from it has nothing but
    // ended touches.
    hover->setPhase(TouchPhase::ENDED);
    EXPECT_FALSE(TouchEvent(TouchEvent::TOUCH, list).interactsWith(a.get()));
}

TEST_F(TouchEvents, TimestampIsTheLatestOfTheTouches) {
    // With no touches there is no time to take, and -1 stands for that.
    EXPECT_EQ(TouchEvent(TouchEvent::TOUCH, listOf({})).timestamp(), -1);
    auto t1 = touchOn(a.get(), 1, TouchPhase::BEGAN);
    auto t2 = touchOn(a.get(), 2, TouchPhase::BEGAN);
    t1->setTimestamp(4.5);
    t2->setTimestamp(2.0);
    EXPECT_EQ(TouchEvent(TouchEvent::TOUCH, listOf({t1, t2})).timestamp(), 4.5);
    TouchEvent single(TouchEvent::TOUCH, listOf({t1}));
    auto* data = single.data().unbox<std::shared_ptr<const TouchList>>();  // the list itself travels as data
    // Stops the test before the pointer is read in the next line.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)->front(), t1);
}

TEST_F(TouchEvents, EachObjectReceivesTheBatchOnce) {
    watch({a.get(), b.get(), panel.get(), stage.get()});
    auto onA = touchOn(a.get(), 1, TouchPhase::BEGAN);
    auto onB = touchOn(b.get(), 2, TouchPhase::BEGAN);
    TouchEvent event(TouchEvent::TOUCH, listOf({onA, onB}));
    // The chain of a reaches a, panel and stage. When b's chain follows with the same event, the
    // last two have had it, so only b is left.
    onA->dispatchEvent(&event);
    onB->dispatchEvent(&event);
    EXPECT_EQ(log, "a(a) panel(a) stage(a) b(b) ");
    EXPECT_EQ(event.target(), nullptr);  // the previous target is back after each chain
}

TEST_F(TouchEvents, NonBubblingEventReachesOnlyTheTargets) {
    watch({a.get(), b.get(), panel.get()});
    auto onA = touchOn(a.get(), 1, TouchPhase::BEGAN);
    auto onB = touchOn(b.get(), 2, TouchPhase::BEGAN);
    // With bubbling off, each dispatch ends at the touch's target and the panel is skipped.
    TouchEvent event(TouchEvent::TOUCH, listOf({onA, onB}), false, false, false);
    onA->dispatchEvent(&event);
    onB->dispatchEvent(&event);
    EXPECT_EQ(log, "a(a) b(b) ");
}

TEST_F(TouchEvents, EmptyChainOrNoTargetDeliversNothing) {
    watch({a.get()});
    TouchEvent event(TouchEvent::TOUCH, listOf({}));
    // Set beforehand to show that dispatching to an empty chain leaves the target alone.
    event.setTarget(a.get());
    event.dispatch({});
    EXPECT_EQ(event.target(), a.get());
    // Never given a target, so it has no chain to send the event along.
    Touch loose(5);
    loose.dispatchEvent(&event);
    EXPECT_EQ(log, "");
}

// One stopPropagation must not cut off the other touched objects of the batch:
// it ends only the chain it was called in.
TEST_F(TouchEvents, StoppingOneChainLeavesTheOthers) {
    struct Case {
        const char* name;
        bool immediate;
        const char* expected;
    };
    // Either way a's chain ends at a, so panel and stage have not been reached yet and get the
    // event from b's chain with b as target. The plain stop still lets the second listener on a
    // run; the immediate one does not.
    const Case cases[] = {
        {"stop", false, "a1(a) a2(a) b(b) panel(b) stage(b) "},
        {"stop immediately", true, "a1(a) b(b) panel(b) stage(b) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls this once per test, so the second case needs its own call; otherwise
        // the listeners of the first would still be on the boxes.
        SetUp();
        log.clear();
        a->addEventListener(TouchEvent::TOUCH, EventListener([&](Event* e) {
            log += "a1(" + static_cast<DisplayObject*>(e->target())->name() + ") ";
            if (c.immediate)
                e->stopImmediatePropagation();
            else
                e->stopPropagation();
        }));
        // Must be added after the stopping listener, as listeners run in the order they were
        // added.
        a->addEventListener(TouchEvent::TOUCH, EventListener([&](Event* e) {
            log += "a2(" + static_cast<DisplayObject*>(e->target())->name() + ") ";
        }));
        watch({b.get(), panel.get(), stage.get()});
        auto onA = touchOn(a.get(), 1, TouchPhase::BEGAN);
        auto onB = touchOn(b.get(), 2, TouchPhase::BEGAN);
        TouchEvent event(TouchEvent::TOUCH, listOf({onA, onB}));
        onA->dispatchEvent(&event);
        onB->dispatchEvent(&event);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchEvents, ChainIsKeptUntilTheTargetChanges) {
    watch({panel.get()});
    auto t = touchOn(a.get(), 1, TouchPhase::BEGAN);
    // The chain a, panel, stage was recorded when the target was set, so taking a out of the panel
    // does not shorten it.
    panel->removeChild(a.get());
    t->setTarget(a.get());  // same target: chain unchanged
    EXPECT_TRUE(t->isTouching(panel.get()));
    t->setPhase(TouchPhase::MOVED);
    TouchEvent event(TouchEvent::TOUCH, listOf({t}));
    t->dispatchEvent(&event);
    EXPECT_EQ(log, "panel(a) ");

    // a copy builds its chain from the ancestry of now
    auto copy = t->clone();
    // By now a has no parent, so the copy's chain is a alone.
    EXPECT_FALSE(copy->isTouching(panel.get()));
    EXPECT_TRUE(copy->isTouching(a.get()));
    EXPECT_EQ(copy->phase(), "moved");
    EXPECT_EQ(copy->previousGlobalX(), t->previousGlobalX());

    // A different target rebuilds the chain; b is still in the panel, so the stage is on it.
    t->setTarget(b.get());
    EXPECT_FALSE(t->isTouching(a.get()));
    EXPECT_TRUE(t->isTouching(stage.get()));
}

// The touch keeps its chain alive: a target dropped by the tree can still be delivered to.
TEST_F(TouchEvents, ChainOutlivesTheTree) {
    auto t = touchOn(a.get(), 1, TouchPhase::BEGAN);
    bool reached = false;
    a->addEventListener(TouchEvent::TOUCH, EventListener([&](Event*) { reached = true; }));
    // The parents hold the box as well, so all three owners go; from here the touch alone keeps
    // its target alive.
    a.reset();
    panel.reset();
    stage.reset();
    TouchEvent event(TouchEvent::TOUCH, listOf({t}));
    t->dispatchEvent(&event);
    EXPECT_TRUE(reached);
}
