/*
 * Checks listener order, changes made during a dispatch, error handling and event reuse in the
 * dispatcher, then the turn order of the event loop. The dispatcher tests register delegates that
 * append to a Log and compare the resulting list, so both the order and the absence of calls are
 * proved. The loop test works on a process-wide instance, unlike the dispatchers, which are local
 * to their tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/IOErrorEvent.h"
#include "platform/runtime/Trace.h"

using namespace runtime;

namespace {
// Each delegate from make captures this, so the Log must stay in place and outlive every dispatch
// that uses it.
struct Log {
    std::vector<std::string> calls;
    Delegate<Event*> make(const std::string& name) {
        return Delegate<Event*>([this, name](Event* e) { calls.push_back(name + ":" + e->type()); });
    }
};
}  // namespace

TEST(EventDispatcher, PriorityThenRegistrationOrderAndOneRegistrationPerListener) {
    EventDispatcher d;
    Log log;
    auto a = log.make("a"), b = log.make("b"), c = log.make("c");
    d.addEventListener("x", a);
    d.addEventListener("x", b, false, 5);
    d.addEventListener("x", c);
    // Had this second call taken effect, a would have moved ahead of b, since 10 beats 5.
    d.addEventListener("x", a, false, 10);  // already registered: ignored
    Event e("x");
    EXPECT_TRUE(d.dispatchEvent(e));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b:x", "a:x", "c:x"}));
    d.removeEventListener("x", a);
    d.removeEventListener("x", b);
    d.removeEventListener("x", c);
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, ChangesDuringDispatchFollowTheSnapshot) {
    EventDispatcher d;
    Log log;
    auto late = log.make("late");
    auto victim = log.make("victim");
    Delegate<Event*> first([&](Event*) {
        log.calls.push_back("first");
        d.addEventListener("x", late);
        d.removeEventListener("x", victim);
    });
    d.addEventListener("x", first);
    d.addEventListener("x", victim);
    Event e1("x");
    d.dispatchEvent(e1);
    // The first dispatch keeps the list it started with: victim still runs although already
    // removed, and late waits for e2.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "victim:x"}));
    log.calls.clear();
    Event e2("x");
    d.dispatchEvent(e2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "late:x"}));
}

TEST(EventDispatcher, StopImmediateAndFaultyListenersAndRedispatch) {
    EventDispatcher d;
    Log log;
    std::vector<std::string> reports;
    auto previous = setUncaughtHandler([&](const std::string& r) { reports.push_back(r); });
    d.addEventListener("boom", Delegate<Event*>([](Event*) { throw Error("bad listener"); }));
    d.addEventListener("boom", log.make("after"));
    Event boom("boom");
    d.dispatchEvent(boom);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"after:boom"}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("bad listener"), std::string::npos);
    setUncaughtHandler(previous);

    d.addEventListener("stop", Delegate<Event*>([](Event* e) { e->stopImmediatePropagation(); }));
    d.addEventListener("stop", log.make("never"));
    Event stop("stop");
    d.dispatchEvent(stop);
    // The one entry is still "after:boom" from the first half; "never" would have made it two.
    EXPECT_EQ(log.calls.size(), 1u);

    // A dispatched event is cloned when dispatched again; the clone keeps its fields.
    std::string seenText;
    Event* seen = nullptr;
    d.addEventListener("ioError", Delegate<Event*>([&](Event* e) {
                           seen = e;
                           // The text is copied inside the listener, so the last check does not
                           // depend on how long the clone lives. Afterwards seen is only compared
                           // as an address.
                           seenText = static_cast<IOErrorEvent*>(e)->text();
                       }));
    IOErrorEvent io(IOErrorEvent::IO_ERROR, false, false, "why", 7);
    d.dispatchEvent(io);
    EXPECT_EQ(seen, &io);
    d.dispatchEvent(io);
    EXPECT_NE(seen, &io);
    EXPECT_EQ(seenText, "why");
}

TEST(EventLoop, TasksRunOnALaterTurnInOrder) {
    EventLoop& loop = EventLoop::instance();
    // Clears tasks left in the shared loop, which would otherwise be added to the count of 2
    // expected below.
    loop.drain();
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        loop.post([&] { order.push_back(3); });
    });
    loop.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    // A task posted by a running task is left for the next turn, so 3 is absent until runPending
    // is called again.
    EXPECT_EQ(loop.runPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    loop.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
