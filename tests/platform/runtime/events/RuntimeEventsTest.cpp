#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"

using namespace runtime;

TEST(RuntimeEventDispatcher, PriorityThenRegistrationOrderAndImmediateStop) {
    EventDispatcher d;
    std::vector<std::string> order;
    Listener low([&](Event*) { order.push_back("low"); });
    Listener high([&](Event*) { order.push_back("high"); });
    Listener high2([&](Event* e) {
        order.push_back("high2");
        if (order.size() >= 3) e->stopImmediatePropagation();
    });
    d.addEventListener("x", low, 0);
    d.addEventListener("x", high, 10);
    d.addEventListener("x", high2, 10);
    d.addEventListener("x", high, 5);  // already registered: ignored
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "high2", "low"}));
    order.clear();
    order.push_back("pre");
    Event again("x");
    d.dispatchEvent(again);
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "high", "high2"}));
}

TEST(RuntimeEventDispatcher, TypedListenerReceivesTheSubclass) {
    EventDispatcher d;
    std::string text;
    d.addEventListener(IOErrorEvent::IO_ERROR, Listener([&](IOErrorEvent* e) { text = e->text(); }));
    IOErrorEvent e(IOErrorEvent::IO_ERROR, "Error #2032: Stream Error.", 2032);
    d.dispatchEvent(e);
    EXPECT_EQ(text, "Error #2032: Stream Error.");
    d.removeEventListener(IOErrorEvent::IO_ERROR, Listener([&](IOErrorEvent*) {}));  // another identity: no effect
    EXPECT_TRUE(d.hasEventListener(IOErrorEvent::IO_ERROR));
}
