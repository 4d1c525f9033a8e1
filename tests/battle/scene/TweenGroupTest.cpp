/*
 * Runs groups of tweens, chained or side by side, and checks when each tween ends, which events
 * the group raises and whether the group returns to its pool. The tests hand an array of tweens to
 * TweenGroup::to, move time with step and read the targets' x, the completion counter and the
 * recorded events. The running groups and the pool are static, so loops that expect exact counts
 * reset them between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/scene/tween/BaseTween.h"
#include "battle/scene/tween/TweenGroup.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "tests/battle/support/SceneFixture.h"
#include "tests/support/TweenTarget.h"

namespace {

using runtime::Value;
using scene::tween::BaseTween;
using scene::tween::TweenGroup;
using testsupport::TweenTarget;

class TweenGroups : public scenetest::SceneFixture {
protected:
    // A tween of the target's x to 100 over `time` seconds that counts its completions.
    std::shared_ptr<BaseTween> tweenOf(const std::shared_ptr<TweenTarget>& target, double time) {
        auto tween = std::make_shared<BaseTween>(target, time);
        tween->animate("x", 100);
        // Counts per tween, apart from the group's own events, so tests can tell a tween's
        // completion from the group's.
        tween->setOnComplete(runtime::Function([this] { ++completions; }));
        return tween;
    }
    // Both kinds of event go into one list, so their order can be checked as well as their number.
    void listen(TweenGroup& group) {
        group.addEventListener(TweenGroup::ONCE_COMPLETE, engine::events::EventListener([this](engine::events::Event*) {
                                   events.push_back("once");
                               }));
        group.addEventListener(TweenGroup::ALL_COMPLETE, engine::events::EventListener([this](engine::events::Event*) {
                                   events.push_back("all");
                               }));
    }

    std::shared_ptr<TweenTarget> a = std::make_shared<TweenTarget>();
    std::shared_ptr<TweenTarget> b = std::make_shared<TweenTarget>();
    std::shared_ptr<TweenTarget> c = std::make_shared<TweenTarget>();
    std::vector<std::string> events;
    int completions = 0;
};

TEST_F(TweenGroups, ChainRunsOneAfterAnotherAndReturnsToThePool) {
    runtime::Array items{Value(tweenOf(a, 1)), Value(tweenOf(b, 1)), Value(tweenOf(c, 1))};
    auto group = TweenGroup::to(items, true);
    // The group takes the tweens out of the caller's array, so an array can't be passed a second
    // time.
    EXPECT_TRUE(items.empty());
    listen(*group);
    EXPECT_EQ(TweenGroup::runningCount(), 1u);

    step(0.5);
    EXPECT_NEAR(a->x(), 50, 1e-6);
    EXPECT_EQ(b->x(), 0);  // waits for the first to run out
    // At 1.1 s the first tween, 1 s long, is done and the second has begun.
    step(0.6);
    EXPECT_EQ(a->x(), 100);
    EXPECT_GT(b->x(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"once"}));

    // 3.1 s in all, just past the chain's three seconds.
    step(2);
    EXPECT_EQ(c->x(), 100);
    EXPECT_EQ(events, (std::vector<std::string>{"once", "once", "once", "all"}));
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(TweenGroup::poolSize(), 1u);
    EXPECT_EQ(TweenGroup::runningCount(), 0u);  // a finished group is not kept for killTweensOf

    runtime::Array again{Value(tweenOf(a, 1))};
    EXPECT_EQ(TweenGroup::to(again, false), group);  // the pooled group is reused
    EXPECT_EQ(TweenGroup::poolSize(), 0u);
}

TEST_F(TweenGroups, SideBySideEndsInTheOrderTheTweensRunOut) {
    // The shorter tween comes second in the array: it ends first, at 0.5 s, while a is still about
    // halfway.
    runtime::Array items{Value(tweenOf(a, 1)), Value(tweenOf(b, 0.5))};
    auto group = TweenGroup::to(items, false);
    listen(*group);
    step(0.55);
    EXPECT_EQ(b->x(), 100);
    EXPECT_GT(a->x(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"once"}));
    step(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"once", "once", "all"}));
}

TEST_F(TweenGroups, CompletingEndsEveryTweenWhereItStands) {
    for (bool concat : {true, false}) {
        SCOPED_TRACE(concat ? "chain" : "side by side");
        events.clear();
        completions = 0;
        a->setX(0);
        runtime::Array items{Value(tweenOf(a, 1)), Value(tweenOf(b, 1)), Value(tweenOf(c, 1))};
        auto group = TweenGroup::to(items, concat);
        listen(*group);
        step(0.5);
        // Completing calls back for all three tweens, even those of a chain whose turn had not
        // come, and raises every event, but leaves the targets where they are.
        group->complete();
        EXPECT_NEAR(a->x(), 50, 1e-6);  // not moved to its end value
        EXPECT_EQ(completions, 3);
        EXPECT_EQ(events, (std::vector<std::string>{"once", "once", "once", "all"}));
        EXPECT_EQ(TweenGroup::poolSize(), 1u);
        step(1);
        EXPECT_NEAR(a->x(), 50, 1e-6);  // nothing runs on
        // Empties the pool, so the next round finds a pool size of 1 again and not the group of
        // this round.
        TweenGroup::resetStatics();
    }
}

TEST_F(TweenGroups, KillTweensOfEndsOnlyTheGroupsOfTheTarget) {
    struct Case {
        bool complete;
        int completions;
        size_t pooled;
    };
    // Without complete the group is dropped: no callback and nothing pooled. With it, both tweens
    // of the group call back, b's too although only a was named, and the group is pooled.
    for (const Case& k : {Case{false, 0, 0}, Case{true, 2, 1}}) {
        SCOPED_TRACE(k.complete);
        TweenGroup::resetStatics();
        completions = 0;
        a->setX(0);
        c->setX(0);
        runtime::Array first{Value(tweenOf(a, 1)), Value(tweenOf(b, 1))};
        runtime::Array other{Value(tweenOf(c, 1))};
        auto hit = TweenGroup::to(first, false);
        auto spared = TweenGroup::to(other, false);
        listen(*hit);
        step(0.25);
        // From here on only events raised by the kill or after it count.
        events.clear();

        TweenGroup::killTweensOf(a.get(), k.complete);
        EXPECT_EQ(completions, k.completions);
        EXPECT_EQ(TweenGroup::poolSize(), k.pooled);
        EXPECT_TRUE(hit->isDisposed());
        EXPECT_EQ(TweenGroup::runningCount(), 1u);  // only the spared group
        double stopped = a->x();
        // 1.25 s in all: enough for the spared group to bring c to 100, while a must not move.
        step(1);
        EXPECT_EQ(a->x(), stopped);
        EXPECT_EQ(c->x(), 100);
        EXPECT_EQ(events.empty(), !k.complete);  // a disposed group raises nothing afterwards
    }
}

// The end comes when the last tween runs out. With no tween that moment never arrives, so the
// group raises nothing and is not pooled.
TEST_F(TweenGroups, AnEmptyGroupNeverEnds) {
    runtime::Array none;
    auto group = TweenGroup::to(none, false);
    listen(*group);
    step(5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(TweenGroup::poolSize(), 0u);
}

TEST_F(TweenGroups, AStoppedTweenHoldsTheGroupUntilCompleted) {
    auto slow = tweenOf(a, 1);
    runtime::Array items{Value(slow), Value(tweenOf(b, 0.5))};
    auto group = TweenGroup::to(items, false);
    listen(*group);
    // Stopped before its first step, the tween stays at x 0 and in the list, while b runs out and
    // leaves it. The last event therefore waits for complete, which ends the stopped tween too.
    slow->stop(false);
    step(2);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(group->tweenList().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"once"}));
    group->complete();
    EXPECT_EQ(events, (std::vector<std::string>{"once", "once", "all"}));
}

TEST_F(TweenGroups, DescriptionsBecomeTweens) {
    auto sprite = std::make_shared<engine::display::Sprite>();
    auto describe = [&](runtime::Map properties) {
        return Value::object({{TweenGroup::KEY_TARGET, Value(sprite)},
                              {TweenGroup::KEY_TIME, Value(2)},
                              {TweenGroup::KEY_PROPERTIES, Value::object(std::move(properties))}});
    };
    // The delay stands among the properties but becomes the tween's delay, not an animated value,
    // and is not part of the total time.
    auto tween = TweenGroup::getATween(describe({{"delay", Value(0.5)}, {"x", Value(40)}, {"y", Value("far")}}));
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->delay(), 0.5);
    EXPECT_EQ(tween->totalTime(), 2);
    EXPECT_EQ(tween->getEndValue("x"), 40);
    EXPECT_EQ(tween->getEndValue("y"), 0);  // not a number

    struct Case {
        Value item;
        std::string error;
    };
    for (const Case& k :
         {Case{describe({{"bogus", Value(1)}}), "Invalid property: bogus"},
          Case{Value::object({{TweenGroup::KEY_TARGET, Value(sprite)}}), "illegal tween in tween group!"},
          Case{Value(3), "illegal tween in tween group!"}}) {
        // The bad item sits between two good ones. The first and the bad one are taken out before
        // the error, so one of three is left.
        runtime::Array items{Value(tweenOf(a, 1)), k.item, Value(tweenOf(b, 1))};
        try {
            TweenGroup::to(items, false);
            ADD_FAILURE() << "no error for " << k.error;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(std::string(e.what()), k.error);
        }
        EXPECT_EQ(items.size(), 1u);  // what follows the bad item stays
    }
    // A group that failed while being built must not stay registered as running.
    EXPECT_EQ(TweenGroup::runningCount(), 0u);
}

}  // namespace
