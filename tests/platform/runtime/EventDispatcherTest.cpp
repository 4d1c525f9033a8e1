#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Error.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/PendingCalls.h"
#include "platform/runtime/UncaughtError.h"

using namespace runtime;

namespace {
// Exposes the runtime's own delivery for the test.
class NativeDispatcher : public EventDispatcher {
public:
    using EventDispatcher::dispatchNativeEvent;
};
}  // namespace

TEST(RuntimeEventDispatcher, HigherPriorityFirstThenInOrderAdded) {
    EventDispatcher d;
    std::string order;
    EventDispatcher::Listener a([&] { order += "a"; });
    d.addEventListener("x", a);
    d.addEventListener("x", [&] { order += "b"; }, false, 10);
    d.addEventListener("x", [&] { order += "c"; });
    d.addEventListener("x", [&] { order += "d"; }, false, 10);
    d.addEventListener("x", a, false, 99);  // already there: keeps its place
    d.addEventListener("x", [&] { order += "capture"; }, true);
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(order, "bdac");
    EXPECT_EQ(e.target(), &d);
}

TEST(RuntimeEventDispatcher, StopImmediatePropagationEndsTheDispatch) {
    EventDispatcher d;
    int low = 0;
    d.addEventListener("x", [&](Event* e) { e->stopImmediatePropagation(); }, false, 10);
    d.addEventListener("x", [&] { ++low; });
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(low, 0);
}

TEST(RuntimeEventDispatcher, ChangesDuringADispatchTakeEffectNextTime) {
    EventDispatcher d;
    std::string order;
    EventDispatcher::Listener later([&] { order += "L"; });
    EventDispatcher::Listener added([&] { order += "A"; });
    d.addEventListener("x", [&] {
        order += "F";
        d.removeEventListener("x", later);
        d.addEventListener("x", added);
    });
    d.addEventListener("x", later);
    Event first("x");
    d.dispatchEvent(first);
    EXPECT_EQ(order, "FL");
    order.clear();
    Event second("x");
    d.dispatchEvent(second);
    EXPECT_EQ(order, "FA");
    d.removeEventListener("x", added);
    EXPECT_TRUE(d.hasEventListener("x"));
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(RuntimeEventDispatcher, NativeDeliveryReportsAThrowingListenerAndGoesOn) {
    std::vector<std::string> reported;
    auto previous = setUncaughtErrorHandler([&](const std::string& line) { reported.push_back(line); });
    NativeDispatcher d;
    int after = 0;
    d.addEventListener("x", [] { throw Error("bad listener"); }, false, 1);
    d.addEventListener("x", [&] { ++after; });
    Event e("x");
    d.dispatchNativeEvent(e);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("bad listener"), std::string::npos);
    // Dispatch by code lets the error reach the caller.
    Event again("x");
    EXPECT_THROW(d.dispatchEvent(again), Error);
    setUncaughtErrorHandler(previous);
}

TEST(PendingCalls, CallsPostedWhileRunningWaitForTheNextTurn) {
    PendingCalls::clear();
    std::string order;
    PendingCalls::post([&] {
        order += "1";
        PendingCalls::post([&] { order += "3"; });
    });
    PendingCalls::post([&] { order += "2"; });
    EXPECT_EQ(PendingCalls::runPending(), 2u);
    EXPECT_EQ(order, "12");
    EXPECT_EQ(PendingCalls::size(), 1u);
    PendingCalls::runPending();
    EXPECT_EQ(order, "123");
}
