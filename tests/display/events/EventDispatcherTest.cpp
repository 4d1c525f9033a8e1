/*
 * Pins down how a dispatcher runs its listeners: in order of registration, over a set that is
 * fixed when the dispatch starts, and with errors contained per listener. Most tests register
 * listeners that append to a log, dispatch an event of type "t" and compare the log with the
 * expected calls. Node adds a parent link so that events can bubble, and further tests cover the
 * target fields, the event pool and small event classes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"
#include "display/events/KeyboardEvent.h"
#include "display/events/ResizeEvent.h"
#include "platform/runtime/lang/Trace.h"

using namespace engine::events;
using runtime::Value;

namespace {
// Stands in for a display object: takes part in bubbling through its parent.
class Node : public EventDispatcher {
public:
    // A plain pointer that does not own the parent; the test that builds the chain controls the
    // lifetimes.
    Node* parent = nullptr;
    bool isDisplayObject() const override { return true; }
    EventDispatcher* bubbleParent() const override { return parent; }
};

struct Log {
    std::vector<std::string> calls;
    EventListener record(const std::string& name) {
        // The listener captures this, so the Log must still exist whenever the listener runs.
        // Tests that remove a listener later keep the returned value, as removal is done by the
        // listener itself.
        return EventListener([this, name](Event*) { calls.push_back(name); });
    }
};
}  // namespace

TEST(EventDispatcher, SameListenerIsAddedOnceAndRemovalTakesEffectNextDispatch) {
    EventDispatcher d;
    Log log;
    EventListener a = log.record("a");
    EventListener b = log.record("b");
    d.addEventListener("t", a);
    d.addEventListener("t", a);
    // b removes itself and a during the dispatch: both still run in this one.
    EventListener remover([&](Event*) {
        log.calls.push_back("r");
        // Taking a out shortens the list while it is being run, yet b behind it must not be
        // skipped. In the second dispatch a is already gone, and removing it again is harmless.
        d.removeEventListener("t", a);
    });
    d.addEventListener("t", remover);
    d.addEventListener("t", b);
    d.dispatchEventWith("t");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "r", "b"}));
    log.calls.clear();
    d.dispatchEventWith("t");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"r", "b"}));
}

TEST(EventDispatcher, ListenerAddedDuringDispatchRunsFromTheNextOne) {
    EventDispatcher d;
    Log log;
    EventListener late = log.record("late");
    EventListener adder([&](Event*) {
        log.calls.push_back("adder");
        d.addEventListener("t", late);
    });
    d.addEventListener("t", adder);
    d.dispatchEventWith("t");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"adder"}));
    d.dispatchEventWith("t");
    // The log is not cleared, so it holds both dispatches. In the second one adder adds late
    // again, which does not lead to a second call.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST(EventDispatcher, ListenersGetArgumentsByDeclaredCount) {
    EventDispatcher d;
    std::vector<std::string> got;
    // The parameter list of the callable decides what it receives: nothing, the event, or the
    // event and its data.
    d.addEventListener("t", EventListener([&]() { got.push_back("none"); }));
    d.addEventListener("t", EventListener([&](Event* e) { got.push_back(e->type()); }));
    d.addEventListener("t", EventListener([&](Event*, const Value& v) { got.push_back(v.toString()); }));
    d.dispatchEventWith("t", false, Value(42));
    EXPECT_EQ(got, (std::vector<std::string>{"none", "t", "42"}));
}

TEST(EventDispatcher, RemovingByTypeAndAll) {
    EventDispatcher d;
    Log log;
    d.addEventListener("a", log.record("a"));
    d.addEventListener("b", log.record("b"));
    d.removeEventListeners("a");
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_TRUE(d.hasEventListener("b"));
    // The type is registered again so that the last removal has two types to clear.
    d.addEventListener("a", log.record("a"));
    d.removeEventListeners("");
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_FALSE(d.hasEventListener("b"));
}

TEST(EventDispatcher, EmptiedTypeStillTargetsButTakesNoPooledEvent) {
    EventDispatcher d;
    EventListener l([](Event*) {});
    d.addEventListener("t", l);
    d.removeEventListener("t", l);
    EXPECT_FALSE(d.hasEventListener("t"));
    // A dispatch by type name that finds no listener and does not bubble should leave the pool as
    // it was.
    size_t pool = Event::poolSize();
    d.dispatchEventWith("t");
    EXPECT_EQ(Event::poolSize(), pool);
    Event e("t");
    d.dispatchEvent(e);
    // An event passed in by the caller still gets its target here, because "t" once had a
    // listener. "u" has had none, so that event is left without a target.
    EXPECT_EQ(e.target(), &d);
    Event other("u");
    d.dispatchEvent(other);
    EXPECT_EQ(other.target(), nullptr);
}

TEST(EventDispatcher, BubblingStopsAsAsked) {
    Node root, child;
    child.parent = &root;
    Log log;
    struct Case { const char* name; bool immediate; std::vector<std::string> expected; } cases[] = {
        {"stopPropagation", false, {"first", "second"}},
        {"stopImmediatePropagation", true, {"first"}},
    };
    for (const auto& c : cases) {
        // Both nodes are reused by the cases, so listeners left from the previous round would add
        // extra calls.
        child.removeEventListeners();
        root.removeEventListeners();
        log.calls.clear();
        bool immediate = c.immediate;
        child.addEventListener("t", EventListener([&, immediate](Event* e) {
            log.calls.push_back("first");
            if (immediate) e->stopImmediatePropagation(); else e->stopPropagation();
        }));
        child.addEventListener("t", log.record("second"));
        root.addEventListener("t", log.record("root"));
        child.dispatchEventWith("t", true);
        EXPECT_EQ(log.calls, c.expected) << c.name;
    }
}

TEST(EventDispatcher, BubbleChainIsFixedBeforeListenersRun) {
    auto root = std::make_shared<Node>();
    auto middle = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>();
    middle->parent = root.get();
    leaf->parent = middle.get();
    std::vector<EventDispatcher*> reached;
    leaf->addEventListener("t", EventListener([&](Event* e) {
        reached.push_back(e->currentTarget());
        // Neither the cut link nor the lost owner may change the route: middle and root are still
        // reached, which means the dispatch has to keep the nodes of its chain alive.
        leaf->parent = nullptr;   // detach during the dispatch
        middle.reset();           // and drop the middle node's only owner
    }));
    // Taken before the dispatch, as middle is null afterwards. At the end it is compared as an
    // address and not dereferenced.
    EventDispatcher* middleRaw = middle.get();
    middleRaw->addEventListener("t", EventListener([&](Event* e) { reached.push_back(e->currentTarget()); }));
    root->addEventListener("t", EventListener([&](Event* e) {
        reached.push_back(e->currentTarget());
        EXPECT_EQ(e->target(), leaf.get());
    }));
    leaf->dispatchEventWith("t", true);
    EXPECT_EQ(reached, (std::vector<EventDispatcher*>{leaf.get(), middleRaw, root.get()}));
}

TEST(EventDispatcher, BubblingOnPlainDispatcherReachesOnlyItself) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("t", EventListener([&]() { ++calls; }));
    // Bubbling is requested, but a plain dispatcher has no parent to pass the event to.
    d.dispatchEventWith("t", true);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, RedispatchRestoresFirstTarget) {
    EventDispatcher a, b;
    Event e("t");
    EventDispatcher* innerTarget = nullptr;
    b.addEventListener("t", EventListener([&](Event* ev) { innerTarget = ev->target(); }));
    // The same event goes through b in the middle of a's dispatch. Its target is b during the
    // inner run and returns to a afterwards, while currentTarget keeps the last value set.
    a.addEventListener("t", EventListener([&](Event* ev) { b.dispatchEvent(ev); }));
    a.dispatchEvent(e);
    EXPECT_EQ(innerTarget, &b);
    EXPECT_EQ(e.target(), &a);
    EXPECT_EQ(e.currentTarget(), &b);  // not restored
}

TEST(Event, PoolReusesEventsWithClearedFlags) {
    Event* e = Event::fromPool("a", true, Value(1));
    // Sets the stop flags before the event goes back, so that the checks below prove they are
    // cleared on reuse.
    e->stopImmediatePropagation();
    Event::toPool(e);
    Event* again = Event::fromPool("b", false, Value("x"));
    // The event returned last is the next one handed out, so the old pointer and the new one are
    // the same object.
    EXPECT_EQ(again, e);
    EXPECT_EQ(again->type(), "b");
    EXPECT_FALSE(again->bubbles());
    EXPECT_FALSE(again->stopsPropagation());
    EXPECT_FALSE(again->stopsImmediatePropagation());
    EXPECT_EQ(again->data().toString(), "x");
    Event::toPool(again);
}

TEST(Event, SmallEventClassesAndText) {
    KeyboardEvent k(KeyboardEvent::KEY_DOWN, 65, 66, 0, true, false, false);
    EXPECT_TRUE(k.ctrlKey());
    EXPECT_FALSE(k.altKey());
    // The event's data is the third argument, 66, and not the 65 before it.
    EXPECT_EQ(k.data().toUint(), 66u);
    EXPECT_FALSE(k.bubbles());
    ResizeEvent r(ResizeEvent::RESIZE, 1024, 768);
    EXPECT_EQ(r.width(), 1024);
    EXPECT_EQ(r.height(), 768);
    EXPECT_EQ(Event(Event::ADDED).toString(), "[Event type=\"added\" bubbles=false]");
}

// Each listener is a boundary: its error is reported once and the next one runs.
TEST(EventDispatcher, AListenerErrorIsReportedAndTheNextListenerRuns) {
    std::vector<std::string> reported;
    // Replaces a global handler that refers to the local vector, so it must be restored before the
    // test ends.
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { reported.push_back(line); });
    EventDispatcher d;
    int later = 0;
    d.addEventListener("t", EventListener([]() { throw runtime::Error("boom"); }));
    d.addEventListener("t", EventListener([&]() { ++later; }));
    d.dispatchEventWith("t");
    // The throwing listener stays registered, so the second dispatch reports its error once more
    // and both counts reach 2.
    d.dispatchEventWith("t");
    runtime::setUncaughtHandler(previous);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(reported, (std::vector<std::string>(2, "Uncaught error in listener of \"t\": Error: boom")));
}
