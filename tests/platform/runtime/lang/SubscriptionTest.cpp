#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"

using namespace runtime;

namespace {
struct Recorder {
    std::vector<std::string> calls;
    Listener record(const std::string& name) {
        return Listener([this, name](Event*) { calls.push_back(name); });
    }
};
}  // namespace

TEST(Subscription, ATokenEndsItsOwnRegistrationAndRemovalByListenerStillWorks) {
    auto source = std::make_shared<EventDispatcher>();
    Recorder r;
    Listener a = r.record("a");
    Subscription tokenA = source->addEventListener("t", a);
    Subscription tokenB = source->addEventListener("t", r.record("b"));
    // A second registration of the same listener is ignored and gives the first one's token.
    Subscription again = source->addEventListener("t", a);
    Event e("t");
    source->dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "b"}));

    tokenB.cancel();
    EXPECT_FALSE(tokenB.active());
    source->dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "b", "a"}));

    source->removeEventListener("t", a);
    EXPECT_FALSE(again.active());
    EXPECT_FALSE(source->hasEventListener("t"));
    tokenA.cancel();  // already gone: nothing happens
    source.reset();
    Subscription late = tokenA;
    late.cancel();  // the source is gone: nothing happens
}

// Removal by listener during a dispatch keeps the runtime's rule (the pass still
// calls it); a token ends the registration at once, since its owner may be going away.
TEST(Subscription, ACancelDuringADispatchSkipsTheRestOfThatPass) {
    auto source = std::make_shared<EventDispatcher>();
    Recorder r;
    Subscription tokenC;
    Listener c = r.record("c");
    source->addEventListener("t", Listener([&](Event*) {
        r.calls.push_back("first");
        source->removeEventListener("t", c);
        tokenC.cancel();
    }));
    Listener b = r.record("b");
    source->addEventListener("t", Listener([&](Event*) {
        r.calls.push_back("removes b");
        source->removeEventListener("t", b);
    }));
    source->addEventListener("t", b);
    tokenC = source->addEventListener("t", c);
    Event e("t");
    source->dispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "removes b", "b"}));
}

TEST(Subscriptions, ClearingOrDestroyingTheBagEndsEverythingItHolds) {
    EventDispatcher source;
    Recorder r;
    auto bag = std::make_unique<Subscriptions>();
    *bag += source.addEventListener("x", r.record("x"));
    *bag += source.addEventListener("y", r.record("y"));
    std::function<void(int)> posted = bag->bind([&r](int n) { r.calls.push_back("posted " + std::to_string(n)); });
    EXPECT_EQ(bag->activeCount(), 2u);
    posted(1);

    bag->clear();
    EXPECT_FALSE(source.hasEventListener("x"));
    EXPECT_FALSE(source.hasEventListener("y"));
    posted(2);  // voided by the clear
    // The bag is usable again after a clear; destroying it ends what it holds then.
    *bag += source.addEventListener("x", r.record("x again"));
    std::function<void(int)> later = bag->bind([&r](int n) { r.calls.push_back("later " + std::to_string(n)); });
    bag.reset();
    later(3);
    EXPECT_FALSE(source.hasEventListener("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"posted 1"}));
}

TEST(Subscriptions, TokensOfEndedRegistrationsDoNotPileUp) {
    EventDispatcher source;
    Subscriptions bag;
    Listener l([](Event*) {});
    for (int i = 0; i < 1000; ++i) {
        bag += source.addEventListener("t", l);
        source.removeEventListener("t", l);
    }
    EXPECT_EQ(bag.activeCount(), 0u);
    EXPECT_LE(bag.size(), 32u);
}
