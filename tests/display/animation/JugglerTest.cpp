/*
 * Pins down how Juggler passes time to the objects it holds, first with a bare Probe and then with
 * DelayedCall and Tween. Objects leave by remove, by purge or by their own REMOVE_FROM_JUGGLER
 * event, and several tests change the list in the middle of a pass to fix what that pass may still
 * touch. Tweens made from property maps come from a process-wide pool, so pool checks compare with
 * a size read earlier in the same test. Time is given by hand, so the results do not depend on a
 * clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/animation/DelayedCall.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/Checks.h"
#include "tests/support/TweenTarget.h"

using engine::animation::DelayedCall;
using engine::animation::IAnimatable;
using engine::animation::Juggler;
using engine::animation::Tween;
using engine::events::Event;
using engine::events::EventListener;
using runtime::Array;
using runtime::Function;
using runtime::Value;
using testsupport::TweenTarget;

namespace {

// A plain animatable (no event dispatcher) that runs a hook when advanced.
class Probe : public IAnimatable {
public:
    int advances = 0;
    double total = 0;
    std::function<void()> hook;
    void advanceTime(double time) override {
        // Counted before the hook runs, so an advance whose hook throws still counts.
        ++advances;
        total += time;
        if (hook) hook();
    }
};

Value props(runtime::Map fields) { return Value::object(std::move(fields)); }

using testdisplay::errorMessage;

}  // namespace

TEST(Juggler, AddsOnceAndRemoves) {
    Juggler juggler;
    auto call = std::make_shared<DelayedCall>(Function([] {}), 1.0);
    juggler.add(call);
    juggler.add(call);
    juggler.add(nullptr);
    EXPECT_TRUE(juggler.contains(call));
    // The juggler listens for the object's own request to leave. Removal must undo that as well,
    // or a later event would reach a juggler that no longer holds the object.
    EXPECT_TRUE(call->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    juggler.remove(call);
    EXPECT_FALSE(juggler.contains(call));
    EXPECT_FALSE(call->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    juggler.remove(nullptr);
    // A removed object is not advanced.
    juggler.advanceTime(2.0);
    EXPECT_EQ(call->currentTime(), 0);
}

// Held without a token, an object runs like an added one: once however often
// it is held, until it is removed; a token taken for it later removes it too.
TEST(Juggler, AnObjectHeldWithoutATokenRunsOnceUntilRemoved) {
    // The setup is the same in both rounds; only the way out differs, by token or by remove.
    for (const bool byToken : {false, true}) {
        Juggler juggler;
        auto probe = std::make_shared<Probe>();
        juggler.hold(probe);
        juggler.hold(probe);
        juggler.hold(nullptr);
        juggler.advanceTime(1.0);
        EXPECT_EQ(probe->advances, 1) << byToken;
        // The probe is held already, so add() makes no second entry but still returns a token that
        // works for the existing one.
        runtime::Subscription token = juggler.add(probe);
        EXPECT_EQ(juggler.size(), 1u) << byToken;
        if (byToken)
            token.cancel();
        else
            juggler.remove(probe);
        juggler.advanceTime(1.0);
        EXPECT_EQ(probe->advances, 1) << byToken;
        EXPECT_FALSE(juggler.contains(probe.get())) << byToken;
    }
}

TEST(Juggler, ObjectRemovedDuringAPassIsSkippedIfNotYetAdvanced) {
    Juggler juggler;
    auto a = std::make_shared<Probe>(), b = std::make_shared<Probe>(), c = std::make_shared<Probe>();
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    // When b runs, a has had its turn and c has not. Removing a must not disturb the pass, and c
    // must be skipped although it was in the list when the pass began.
    b->hook = [&] {
        juggler.remove(a);
        juggler.remove(c);
    };
    juggler.advanceTime(0.1);
    EXPECT_EQ(a->advances, 1);
    EXPECT_EQ(b->advances, 1);
    EXPECT_EQ(c->advances, 0);
    b->hook = nullptr;
    juggler.advanceTime(0.1);
    EXPECT_EQ(a->advances, 1);
    EXPECT_EQ(b->advances, 2);
    EXPECT_FALSE(juggler.contains(a));
    EXPECT_TRUE(juggler.contains(b));
}

TEST(Juggler, ObjectAddedDuringAPassStartsOnTheNextOne) {
    Juggler juggler;
    auto first = std::make_shared<Probe>(), gap = std::make_shared<Probe>(), late = std::make_shared<Probe>();
    juggler.add(gap);
    juggler.add(first);
    juggler.remove(gap);  // an empty entry, so the pass also squeezes the list
    first->hook = [&] { juggler.add(late); };
    // The pass closes the gap while late is being appended. The new entry must survive that move,
    // yet get no time until the next pass.
    juggler.advanceTime(0.1);
    EXPECT_EQ(late->advances, 0);
    EXPECT_TRUE(juggler.contains(late));
    first->hook = nullptr;
    juggler.advanceTime(0.1);
    EXPECT_EQ(first->advances, 2);
    EXPECT_EQ(late->advances, 1);
}

TEST(Juggler, PurgeDuringAPassStopsIt) {
    Juggler juggler;
    auto a = std::make_shared<Probe>(), b = std::make_shared<Probe>();
    auto call = std::make_shared<DelayedCall>(Function([] {}), 1.0);
    juggler.add(a);
    juggler.add(call);
    juggler.add(b);
    // The purge comes from the first entry, so call and b are still waiting for their turn. They
    // must get no time, and call must lose the juggler's listener too.
    a->hook = [&] { juggler.purge(); };
    juggler.advanceTime(0.1);
    EXPECT_EQ(b->advances, 0);
    EXPECT_EQ(call->currentTime(), 0);
    EXPECT_FALSE(call->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    EXPECT_FALSE(juggler.contains(a));
    // Nobody is held any more, so a stays at its one advance.
    juggler.advanceTime(0.1);
    EXPECT_EQ(a->advances, 1);
}

TEST(Juggler, ElapsedTimeGrowsEvenWhenEmpty) {
    Juggler juggler;
    // 0.25 and 0.5 are exact in binary, so their sum can be compared with 0.75 without a
    // tolerance.
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);
    EXPECT_EQ(juggler.elapsedTime(), 0.75);
}

TEST(Juggler, NestedJugglerIsAdvancedAndRemovedOnlyByItsOwner) {
    Juggler outer;
    auto inner = std::make_shared<Juggler>();
    auto probe = std::make_shared<Probe>();
    inner->add(probe);
    // A juggler is itself an animatable; the outer one hands its time on, and the inner one passes
    // it to probe.
    outer.add(inner);
    outer.advanceTime(0.5);
    EXPECT_EQ(probe->total, 0.5);
    EXPECT_EQ(inner->elapsedTime(), 0.5);
    // The inner juggler still holds probe, but no one gives it time any more, so both stand still.
    outer.remove(inner);
    outer.advanceTime(0.5);
    EXPECT_EQ(probe->total, 0.5);
}

TEST(Juggler, AnExceptionLeavesTheListUsable) {
    Juggler juggler;
    auto a = std::make_shared<Probe>(), gap = std::make_shared<Probe>(), bad = std::make_shared<Probe>(),
         c = std::make_shared<Probe>();
    juggler.add(gap);
    juggler.add(a);
    juggler.add(bad);
    juggler.add(c);
    juggler.remove(gap);
    // The gap at the front means that entries are being moved when this throws. The next pass must
    // still find a, bad and c once each, in order: a and bad reach two advances and c its first.
    bad->hook = [] { throw runtime::Error("boom"); };
    EXPECT_THROW(juggler.advanceTime(0.1), runtime::Error);
    EXPECT_EQ(c->advances, 0);
    bad->hook = nullptr;
    juggler.advanceTime(0.1);
    EXPECT_EQ(a->advances, 2);
    EXPECT_EQ(bad->advances, 2);
    EXPECT_EQ(c->advances, 1);
}

TEST(Juggler, DelayedCallFiresWithItsArgumentsAndLeaves) {
    Juggler juggler;
    std::vector<std::string> calls;
    // A function that takes an Array receives all the call's arguments in it, here the number 1
    // and the string a.
    auto call = juggler.delayCall(Function([&](const Array& args) {
                                      calls.push_back(args.at(0).toString() + "," + args.at(1).toString());
                                  }),
                                  0.5, {1, "a"});
    ASSERT_TRUE(call);
    juggler.advanceTime(0.25);
    EXPECT_TRUE(calls.empty());
    // The two quarters add up to exactly 0.5; reaching the delay is enough to fire.
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"1,a"});
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call));
    // A finished call stays silent, both through the juggler that has let it go and when it is
    // advanced directly.
    juggler.advanceTime(1.0);
    call->advanceTime(1.0);
    EXPECT_EQ(calls.size(), 1u);

    // Without a function there is nothing to call, so no object is made and the result is null.
    EXPECT_EQ(juggler.delayCall(Function(), 1.0), nullptr);
}

TEST(Juggler, DelayedCallRepeats) {
    struct Case {
        const char* name;
        double delay;
        int repeatCount;
        double advance;
        int expectedCalls;
        bool removed;
    };
    // An advance of 0.35 holds three whole periods of 0.1. An advance of 1.0 would hold three of
    // 0.3, but the count stops it after two. Of three calls at 0.25 only two are due after 0.5, so
    // that one stays in the juggler.
    const Case cases[] = {
        {"zero delay raised to 0.0001", 0, 1, 0.0001, 1, true},
        {"for ever, several periods in one advance", 0.1, 0, 0.35, 3, false},
        {"twice within one advance", 0.3, 2, 1.0, 2, true},
        {"three times, not all due yet", 0.25, 3, 0.5, 2, false},
    };
    for (const Case& c : cases) {
        Juggler juggler;
        int calls = 0;
        int removals = 0;
        auto call = juggler.delayCall(Function([&calls] { ++calls; }), c.delay);
        // A count of 0 means without end, not no calls.
        call->setRepeatCount(c.repeatCount);
        // The event must be sent once when the last repeat is done, and not after each repeat.
        call->addEventListener(Event::REMOVE_FROM_JUGGLER, EventListener([&removals] { ++removals; }));
        juggler.advanceTime(c.advance);
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
        EXPECT_EQ(removals, c.removed ? 1 : 0) << c.name;
        EXPECT_EQ(juggler.contains(call), !c.removed) << c.name;
        EXPECT_EQ(call->isComplete(), c.removed) << c.name;
    }

    Juggler juggler;
    auto endless = juggler.delayCall(Function([] {}), 0.1);
    endless->setRepeatCount(0);
    juggler.advanceTime(0.35);
    // The remainder is kept for the next period: 0.35 - 3 × 0.1 = 0.05. Dropping it would make a
    // repeating call drift.
    EXPECT_NEAR(endless->currentTime(), 0.05, 1e-9);
}

TEST(Juggler, DelayedCallResetFromItsOwnCallback) {
    Juggler juggler;
    int first = 0, second = 0;
    // Declared before it is assigned, because the callback captures the variable and uses it once
    // the call fires.
    std::shared_ptr<DelayedCall> call;
    call = juggler.delayCall(Function([&] {
                                 ++first;
                                 // Two different resets: this one gives the running call a new
                                 // function and delay, while the next line only clears the
                                 // pointer. The object has to outlive its own callback, and the
                                 // new function must not run within the same step.
                                 call->reset(Function([&second] { ++second; }), 1.0);
                                 call.reset();  // also drops the last outside owner while running
                             }),
                             0.5);
    juggler.advanceTime(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(Juggler, TweenFromAPropertyMap) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    int completions = 0;
    juggler.tween(box, 1.0,
                  props({{"alpha", 0}, {"x", "12"}, {"onComplete", Value::box(Function([&] { ++completions; }))}}));
    // Tweens made here are not returned, so the target is the handle by which they are found.
    EXPECT_TRUE(juggler.containsTweens(box));
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->alpha(), 0.5);
    EXPECT_EQ(box->x(), 0);  // a value that is not a number counts as 0
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(juggler.containsTweens(box));

    // Two pooled tweens for the two failing calls, whatever earlier tests left in
    // the process-wide pool: each call takes one.
    Tween::toPool(std::make_shared<Tween>(nullptr, 1.0));
    Tween::toPool(std::make_shared<Tween>(nullptr, 1.0));
    // Read after both tweens were put in, so the difference below is due to the two failing calls
    // alone.
    size_t pooled = Tween::poolSize();
    EXPECT_EQ(errorMessage([&] { juggler.tween(box, 1.0, props({{"speed", 3}})); }), "Invalid property: speed");
    EXPECT_EQ(errorMessage([&] { juggler.tween(box, 1.0, props({{"transition", "bounce"}})); }),
              "Invalid transiton: bounce");
    EXPECT_FALSE(juggler.containsTweens(box));
    EXPECT_EQ(Tween::poolSize(), pooled - 2);  // the failing tweens are neither added nor returned
    EXPECT_THROW(juggler.tween(nullptr, 1.0, props({{"x", 3}})), runtime::TypeError);
}

TEST(Juggler, PooledTweenOptionsApply) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    std::vector<std::string> log;
    // The play takes 0.5 of delay, 1.0 forward and 1.0 back, so the five half-second steps end
    // exactly at 2.5.
    juggler.tween(box, 1.0,
                  props({{"x", 10},
                         {"delay", 0.5},
                         {"repeatCount", 2},
                         {"reverse", true},
                         {"roundToInt", true},
                         {"transition", "easeIn"},
                         {"onRepeat", Value::box(Function([&](const Array& a) { log.push_back(a.at(0).toString()); }))},
                         {"onRepeatArgs", Value::array({"again"})}}));
    juggler.advanceTime(0.5);
    // During the delay the target is not written at all, not even with its start value.
    EXPECT_EQ(box->writes, 0);
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 1);  // 10 × 0.125 = 1.25, rounded
    // The end of the first run lands on 10 exactly, and onRepeat is called there with the
    // arguments from onRepeatArgs.
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(log, std::vector<std::string>{"again"});
    // Half way back, the progress is turned round before easing: 1 - 0.5 = 0.5, cubed 0.125, times
    // 10 is 1.25, rounded to 1. Turning the eased result round instead would give 8.75, rounded to
    // 9.
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 1);  // reversed: end to start
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 0);
    EXPECT_FALSE(juggler.containsTweens(box));
}

TEST(Juggler, RemoveTweensOfOneTargetOnly) {
    Juggler juggler;
    auto parent = std::make_shared<TweenTarget>(), child = std::make_shared<TweenTarget>();
    // One tween made by hand and one from the pool share this target; both must go, whichever way
    // they came in.
    auto own = std::make_shared<Tween>(parent, 1.0);
    juggler.add(own);
    juggler.tween(parent, 1.0, props({{"x", 10}}));
    juggler.tween(child, 1.0, props({{"x", 10}}));
    EXPECT_FALSE(juggler.containsTweens(nullptr));
    juggler.removeTweens(parent);
    EXPECT_FALSE(juggler.containsTweens(parent));
    EXPECT_TRUE(juggler.containsTweens(child));
    // Removal by target also has to take the juggler's listener off a tween that the caller still
    // owns.
    EXPECT_FALSE(own->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    juggler.advanceTime(0.5);
    EXPECT_EQ(parent->x(), 0);
    EXPECT_EQ(child->x(), 5);
}

TEST(Juggler, FinishedTweenHandsOverToItsSuccessor) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    auto first = std::make_shared<Tween>(box, 1.0);
    first->animate("x", 100);
    auto second = std::make_shared<Tween>(box, 1.0);
    second->animate("y", 100);
    // The second tween is never added here; the juggler takes it over when the first one finishes.
    first->setNextTween(second);
    juggler.add(first);
    juggler.advanceTime(1.5);  // no time carries over to the successor
    EXPECT_FALSE(juggler.contains(first));
    EXPECT_TRUE(juggler.contains(second));
    EXPECT_EQ(second->currentTime(), 0);
    EXPECT_EQ(box->y(), 0);
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->y(), 50);
}

TEST(Juggler, RecycledTweenDoesNotInheritTheLeftoverTime) {
    // The finished tween's onComplete starts a new pooled tween, which gets the
    // same object back from the pool.
    Juggler juggler;
    auto first = std::make_shared<TweenTarget>(), second = std::make_shared<TweenTarget>();
    juggler.tween(first, 1.0, props({{"x", 100}, {"onComplete", Value::box(Function([&] {
                                                       juggler.tween(second, 1.0, props({{"x", 100}}));
                                                   }))}}));
    // The finished tween has 0.5 left over when its callback runs. If the recycled object were
    // still advanced with that, second would be written in this very pass.
    juggler.advanceTime(1.5);
    EXPECT_EQ(first->x(), 100);
    EXPECT_EQ(second->writes, 0);
    EXPECT_TRUE(juggler.containsTweens(second));
    // Now the new tween gets its first time: 0.5 of 1.0 is half of 100.
    juggler.advanceTime(0.5);
    EXPECT_EQ(second->x(), 50);
}

TEST(Juggler, RecycledTweenDoesNotRestartAnOldSuccessor) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    auto successor = std::make_shared<Tween>(box, 0.5);
    successor->animate("y", 10);
    juggler.tween(box, 0.5, props({{"x", 10}, {"nextTween", Value(successor)}}));
    juggler.advanceTime(0.5);
    EXPECT_TRUE(juggler.contains(successor));
    // The successor lasts 0.5 as well and is done after this step, so finding it in the juggler
    // later would mean that it was started again.
    juggler.advanceTime(0.5);
    EXPECT_FALSE(juggler.contains(successor));

    juggler.tween(box, 0.5, props({{"alpha", 0}}));  // the same pooled object, without a successor
    // If the recycled tween had kept its old nextTween, finishing here would add the successor a
    // second time.
    juggler.advanceTime(0.5);
    EXPECT_FALSE(juggler.contains(successor));
}

TEST(Juggler, ListenersLeftOnObjectsOutliveTheJugglerHarmlessly) {
    auto call = std::make_shared<DelayedCall>(Function([] {}), 0.5);
    auto box = std::make_shared<TweenTarget>();
    {
        // The juggler is destroyed while it still holds both objects, and call lives on outside.
        Juggler juggler;
        juggler.add(call);
        juggler.tween(box, 1.0, props({{"x", 10}}));
    }
    EXPECT_FALSE(call->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    // Finishing sends REMOVE_FROM_JUGGLER. A listener left behind would now run against a
    // destroyed juggler.
    call->advanceTime(1.0);
    EXPECT_TRUE(call->isComplete());
}

TEST(Juggler, PooledTweensReturnToThePoolWithoutListeningToThemselves) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    juggler.tween(box, 1.0, props({{"x", 10}}));
    juggler.advanceTime(1.0);
    EXPECT_FALSE(juggler.containsTweens(box));
    // The pool hands out the tween returned last, so this is the one just used. It must come back
    // without the juggler's listener.
    auto pooled = Tween::fromPool(nullptr, 1.0);  // the one that just finished
    EXPECT_FALSE(pooled->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    // A bare address, used only to recognise the object again; it owns nothing.
    const Tween* identity = pooled.get();
    Tween::toPool(pooled);
    pooled.reset();

    size_t size = Tween::poolSize();
    // This takes one tween from the pool, and finishing puts the same one back, so the size drops
    // by one and then recovers.
    juggler.tween(box, 1.0, props({{"x", 20}}));
    EXPECT_EQ(Tween::poolSize(), size - 1);
    juggler.advanceTime(0.5);
    // The tween starts from the present value 10, not from 0, so half way to 20 is 15.
    EXPECT_EQ(box->x(), 15);
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 20);
    EXPECT_EQ(Tween::poolSize(), size);
    auto again = Tween::fromPool(nullptr, 1.0);
    EXPECT_EQ(again.get(), identity);
    Tween::toPool(again);
}

TEST(Juggler, AChainOfPooledTweensRunsInOrderAndEveryLinkReturnsToThePool) {
    Juggler juggler;
    auto box = std::make_shared<TweenTarget>();
    // Warm the pool, so the links come from it and go back to it.
    std::vector<std::shared_ptr<Tween>> warm;
    // All three are taken before any is returned. Taking and returning one at a time could hand
    // out the same object each time and leave just one in the pool.
    for (int i = 0; i < 3; ++i) warm.push_back(Tween::fromPool(nullptr, 1.0));
    for (auto& t : warm) Tween::toPool(t);
    warm.clear();
    const size_t size = Tween::poolSize();

    int completed = 0;
    auto first = Tween::fromPool(box, 1.0);
    first->animate("x", 10);
    auto second = Tween::fromPool(box, 1.0);
    second->animate("y", 10);
    auto plain = std::make_shared<Tween>(box, 1.0);  // not from the pool: added as usual, never pooled
    plain->animate("alpha", 0);
    second->setOnComplete(Function([&] { ++completed; }));
    first->setNextTween(second);
    second->setNextTween(plain);
    const Tween* plainIdentity = plain.get();
    // Added this way, a tween goes back to the pool when it finishes, and so does its pooled
    // successor.
    juggler.addPooled(first);
    // The test gives up its own pointers, so the juggler and the chain have to keep the links
    // alive until they have run.
    first.reset();
    second.reset();
    EXPECT_EQ(Tween::poolSize(), size - 2);

    // Each step is the full length of one link. After this one, first is back in the pool and
    // second is running, hence one below the starting size.
    juggler.advanceTime(1.0);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(Tween::poolSize(), size - 1);
    juggler.advanceTime(1.0);
    EXPECT_EQ(box->y(), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::poolSize(), size);
    // The last link is held like any other tween, although it was made outside the pool.
    EXPECT_TRUE(juggler.contains(plain));
    juggler.advanceTime(1.0);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_FALSE(juggler.contains(plain));
    EXPECT_EQ(Tween::poolSize(), size);
    // Draws the pool empty to look at each tween in it. Keeping them in warm prevents one from
    // being handed out twice, and they are returned afterwards so that later tests find them.
    for (size_t i = 0; i < size; ++i) {
        auto t = Tween::fromPool(nullptr, 1.0);
        EXPECT_NE(t.get(), plainIdentity);
        warm.push_back(t);
    }
    for (auto& t : warm) Tween::toPool(t);
}

// A tween the juggler holds hears no listener of its own: its "removeFromJuggler"
// reaches the juggler all the same, whether it finishes or someone else sends the
// event (with or without listeners of their own), and a second juggler holding it too.
TEST(Juggler, AHeldTweenLeavesEveryJugglerOnRemoveFromJuggler) {
    // With finish set, the tween ends by running its full time; otherwise the test sends the event
    // itself while the tween is still unfinished.
    struct Case {
        const char* name;
        bool finish, otherListener, secondJuggler;
    };
    for (const Case& k : {Case{"finishes", true, false, false}, Case{"sent from outside", false, false, false},
                          Case{"sent, listened to", false, true, false}, Case{"finishes, two jugglers", true, false, true},
                          Case{"sent, two jugglers", false, false, true}}) {
        Juggler juggler, second;
        auto box = std::make_shared<TweenTarget>();
        auto tween = std::make_shared<Tween>(box, 1.0);
        tween->animate("x", 10);
        auto next = std::make_shared<Tween>(box, 1.0);
        tween->setNextTween(next);
        int heard = 0;
        // A listener from elsewhere must still be called, and exactly once, beside the jugglers'
        // own handling.
        if (k.otherListener)
            tween->addEventListener(Event::REMOVE_FROM_JUGGLER, EventListener([&heard] { ++heard; }));
        juggler.add(tween);
        if (k.secondJuggler) second.add(tween);
        // Only the first juggler is ever given time. The second has to drop the tween on the event
        // alone.
        if (k.finish)
            juggler.advanceTime(1.0);
        else
            tween->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        EXPECT_FALSE(juggler.contains(tween)) << k.name;
        EXPECT_FALSE(second.contains(tween)) << k.name;
        EXPECT_EQ(heard, k.otherListener ? 1 : 0) << k.name;
        // Only a finished tween hands over to its successor.
        EXPECT_EQ(juggler.contains(next), k.finish) << k.name;
        // Each juggler that held the finished tween takes over the successor, even the one that
        // was not advanced.
        EXPECT_EQ(second.contains(next), k.finish && k.secondJuggler) << k.name;
        // Added again, it is held again.
        juggler.add(tween);
        // The first removal must not have cut the link for good: after a new add, the event has to
        // reach the juggler again.
        tween->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        EXPECT_FALSE(juggler.contains(tween)) << k.name;
    }
}
