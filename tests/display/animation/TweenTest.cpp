/*
 * Drives tweens by hand through advanceTime, with no juggler, and checks what they write to a
 * target and in which order they report it. The fixture supplies a shared target and a log;
 * makeTween hooks a tween's callbacks and its removal event to that log, so one comparison covers
 * both order and count. Tests that need other callbacks, a second target or a short-lived one
 * build their own. Most step sizes are binary fractions such as 0.25, which lets times be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "display/animation/Tween.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/Checks.h"
#include "tests/support/TweenTarget.h"

using engine::animation::Tween;
using engine::events::Event;
using engine::events::EventListener;
using runtime::Array;
using runtime::Function;
using runtime::Value;
using testsupport::TweenTarget;

namespace {

// Records callbacks and the removal event in the order they happen.
class TweenFixture : public ::testing::Test {
protected:
    // The fixture owns the target. A tween does not keep its target alive, so this pointer has to
    // last as long as the tweens that write to it.
    std::shared_ptr<TweenTarget> box = std::make_shared<TweenTarget>();
    std::vector<std::string> log;

    // The callbacks capture the fixture by raw pointer, so a tween made here must not be advanced
    // after the test ends. Calling reset on it drops these hooks, and a test that still wants them
    // has to set them again.
    std::shared_ptr<Tween> makeTween(double time, const std::string& transition = "linear") {
        auto tween = std::make_shared<Tween>(box, time, transition);
        tween->setOnStart(record("start"));
        // Reads x when the callback runs, so an entry such as "update 25" also proves that the
        // value was written before onUpdate was called.
        tween->setOnUpdate(Function([this] { log.push_back("update " + runtime::numberToString(box->x())); }));
        tween->setOnRepeat(record("repeat"));
        tween->setOnComplete(record("complete"));
        tween->addEventListener(Event::REMOVE_FROM_JUGGLER, EventListener([this] { log.push_back("removeFromJuggler"); }));
        return tween;
    }
    Function record(const std::string& name) {
        // The name is captured by value because the argument is usually a temporary that is gone
        // before the callback runs.
        return Function([this, name] { log.push_back(name); });
    }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

using testdisplay::errorMessage;

}  // namespace

TEST_F(TweenFixture, LinearRunWritesValuesThenRemovesItselfThenCompletes) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    for (int i = 0; i < 4; ++i) tween->advanceTime(0.25);
    // The removal event comes before onComplete, so a completion callback runs when the tween has
    // already asked to leave its juggler.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 25", "update 50", "update 75", "update 100",
                                             "removeFromJuggler", "complete"}));
    EXPECT_TRUE(tween->isComplete());
    tween->advanceTime(0.25);
    // The seven entries are one start, four updates, the removal and the completion; advancing a
    // finished tween adds nothing.
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(TweenFixture, OvershootWritesTheEndOnceAndDropsTheRest) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    tween->advanceTime(3.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 100", "removeFromJuggler", "complete"}));
    EXPECT_EQ(box->writes, 1);
    // Of the 3 seconds only the first is used, and the current time stops at the total time
    // instead of running past it.
    EXPECT_EQ(tween->currentTime(), 1.0);
}

TEST_F(TweenFixture, DelayPostponesStartAndStartValueIsReadWhenItEnds) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    tween->setDelay(0.5);
    EXPECT_EQ(tween->currentTime(), -0.5);
    tween->advanceTime(0.3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box->writes, 0);
    box->setX(50);  // moved during the delay: the tween starts from here
    // The time goes from -0.2 to 0.1, so one tenth of the way from 50 to 100 is covered: 50 + 0.1
    // * 50 = 55. Had the start value been read when animate was called, the result would be 10.
    tween->advanceTime(0.3);
    EXPECT_EQ(log.front(), "start");
    EXPECT_NEAR(tween->currentTime(), 0.1, 1e-12);
    EXPECT_NEAR(box->x(), 55, 1e-9);
}

TEST_F(TweenFixture, DelaySetterShiftsTheCurrentTime) {
    auto tween = makeTween(1.0);
    tween->setDelay(1.5);
    EXPECT_EQ(tween->currentTime(), -1.5);
    // Changing the delay adds the old one to the current time and subtracts the new one: -1.5 +
    // 1.5 - 0.5 = -0.5. Time already played is kept, so below, 0.25 + 0.5 - 0.25 gives 0.5.
    tween->setDelay(0.5);
    EXPECT_EQ(tween->currentTime(), -0.5);
    tween->advanceTime(0.75);
    tween->setDelay(0.25);
    EXPECT_EQ(tween->currentTime(), 0.5);
}

TEST_F(TweenFixture, DelayEndingExactlyAtAnAdvanceStartsOnTheNextOne) {
    auto tween = makeTween(1.0);
    tween->setDelay(0.5);
    tween->advanceTime(0.5);
    // The time is now exactly 0, and a tween starts only once its time is above 0.
    EXPECT_TRUE(log.empty());
    tween->advanceTime(0.25);
    EXPECT_EQ(log.front(), "start");
}

TEST_F(TweenFixture, RepeatsWithDelayBetweenCycles) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    tween->setRepeatCount(3);
    tween->setRepeatDelay(0.25);
    // 3 cycles of 1 s and 2 pauses of 0.25 s.
    for (int i = 0; i < 27; ++i) tween->advanceTime(0.125);
    // 27 steps of 0.125 s make 3.375 s, one step short of the 3.5 s that the three cycles and two
    // pauses take.
    EXPECT_FALSE(tween->isComplete());
    EXPECT_EQ(count("complete"), 0);
    tween->advanceTime(0.125);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(count("start"), 1);
    // onRepeat runs between cycles, so three cycles give two calls, while onStart runs for the
    // first cycle only.
    EXPECT_EQ(count("repeat"), 2);
    EXPECT_EQ(count("removeFromJuggler"), 1);
    EXPECT_EQ(count("complete"), 1);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(TweenFixture, OneLongAdvanceRunsEveryRepeatedCycle) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    tween->setRepeatCount(3);
    tween->setRepeatDelay(0.25);
    // Time left over from one cycle is carried through the pause into the next, so a single
    // advance gives the same counts as many small ones.
    tween->advanceTime(3.5);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(count("repeat"), 2);
    EXPECT_EQ(count("complete"), 1);

    auto endless = makeTween(0.0001);
    endless->setRepeatCount(0);
    endless->advanceTime(100.0);  // a million cycles in one advance, without deep recursion
    EXPECT_FALSE(endless->isComplete());
    // The log still holds the two repeats of the first tween. The limit sits below the nominal 100
    // / 0.0001 = 1,000,000 cycles, which leaves room for rounding in the carried time.
    EXPECT_GT(count("repeat"), 900000);
}

TEST_F(TweenFixture, RepeatCountZeroNeverCompletes) {
    auto tween = makeTween(0.5);
    tween->setRepeatCount(0);
    for (int i = 0; i < 20; ++i) tween->advanceTime(0.25);
    EXPECT_FALSE(tween->isComplete());
    // 20 steps of 0.25 s are 5 s, or ten cycles of 0.5 s. With no last cycle, the end of the tenth
    // counts as a repeat too.
    EXPECT_EQ(count("repeat"), 10);
    EXPECT_EQ(count("complete"), 0);
    EXPECT_EQ(count("removeFromJuggler"), 0);
}

TEST_F(TweenFixture, ReverseRunsEveryOddCycleBackwards) {
    auto tween = makeTween(1.0, "easeIn");
    tween->animate("x", 100);
    tween->setReverse(true);
    tween->setRepeatCount(2);
    const std::pair<double, double> steps[] = {
        {0.5, 12.5}, {0.5, 100}, {0.5, 12.5}, {0.5, 0},  // second cycle: end to start, fast at first
    };
    // The backward cycle feeds 1 - ratio into the curve; it does not mirror the curve's result.
    // Halfway back, easeIn(0.5) = 0.125 gives 12.5, where 1 - easeIn(0.5) would give 87.5. The
    // tween therefore finishes at its start value, 0.
    for (const auto& [dt, x] : steps) {
        tween->advanceTime(dt);
        EXPECT_DOUBLE_EQ(box->x(), x);
    }
    EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenFixture, RoundToIntRoundsHalvesUp) {
    struct Case {
        double end;
        double expected;
    };
    // Halfway values are 2.5, -2.5, 1.5 and -1.5. Halves go towards positive infinity, so -2.5
    // becomes -2, whereas std::round would give -3.
    for (Case c : {Case{5, 3}, Case{-5, -2}, Case{3, 2}, Case{-3, -1}}) {
        auto target = std::make_shared<TweenTarget>();
        Tween tween(target, 1.0);
        tween.animate("x", c.end);
        tween.setRoundToInt(true);
        tween.advanceTime(0.5);
        EXPECT_EQ(target->x(), c.expected) << c.end;
    }
}

TEST_F(TweenFixture, CallbacksReceiveTheirArguments) {
    std::vector<std::string> got;
    auto collect = [&](const std::string& name) {
        return Function([&got, name](const Array& args) {
            std::string s = name;
            for (const Value& v : args) s += " " + v.toString();
            got.push_back(s);
        });
    };
    Tween tween(box, 1.0);
    tween.setRepeatCount(2);
    tween.setOnStart(collect("start"));
    tween.setOnStartArgs({1, "a"});
    tween.setOnRepeat(collect("repeat"));
    tween.setOnRepeatArgs({2});
    tween.setOnComplete(collect("complete"));
    tween.setOnCompleteArgs({true, 3.5});
    // This ends the first of two cycles and so calls onStart and onRepeat; the next advance ends
    // the last cycle and calls onComplete instead of onRepeat.
    tween.advanceTime(1.0);
    tween.advanceTime(1.0);
    EXPECT_EQ(got, (std::vector<std::string>{"start 1 a", "repeat 2", "complete true 3.5"}));
}

TEST_F(TweenFixture, ASharedCompletionRunsForEveryTweenHoldingIt) {
    // One callback handed to several tweens (and to a pooled one that is
    // cleared and reused before the others end) runs once per completion.
    int calls = 0;
    auto done = std::make_shared<const Function>([&calls] { ++calls; });
    Tween first(box, 1.0), second(box, 2.0);
    first.setSharedOnComplete(done);
    second.setSharedOnComplete(done);
    auto pooled = Tween::fromPool(box, 1.0);
    pooled->setSharedOnComplete(done);
    // Returning the tween to the pool lets go of its share of the callback without calling it, and
    // leaves the other holders' shares intact.
    Tween::toPool(pooled);
    first.advanceTime(1.0);
    EXPECT_EQ(calls, 1);
    second.advanceTime(2.0);
    EXPECT_EQ(calls, 2);
    // The addresses match because the tween refers to the shared function itself instead of
    // keeping a copy.
    EXPECT_EQ(&second.onComplete(), done.get());
}

TEST_F(TweenFixture, SamePropertyTwiceLaterEntryWins) {
    Tween tween(box, 1.0);
    tween.animate("x", 100);
    tween.animate("x", 10);
    // Entries are handled in the order they were added, each reading its start value just before
    // it writes. The second runs from 50 to 10 and is halfway: 50 + 0.5 * (10 - 50) = 30.
    tween.advanceTime(0.5);
    // The second entry takes its start value after the first has written 50.
    EXPECT_EQ(box->x(), 30);
    EXPECT_EQ(tween.getEndValue("x"), 100);  // the first entry's end value
}

TEST_F(TweenFixture, ShortcutsAndEndValues) {
    Tween tween(box, 1.0);
    tween.moveTo(10, 20);
    tween.scaleTo(3);
    tween.fadeTo(0);
    EXPECT_EQ(tween.getEndValue("y"), 20);
    // scaleTo animates both scaleX and scaleY, and end values can be read before the first
    // advance.
    EXPECT_EQ(tween.getEndValue("scaleY"), 3);
    tween.advanceTime(1.0);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(box->scaleX(), 3);
    EXPECT_EQ(box->alpha(), 0);

    Tween other(box, 1.0);
    other.moveTo(1, 2);
    EXPECT_EQ(errorMessage([&] { other.getEndValue("alpha"); }), "The property 'alpha' is not animated");
}

TEST_F(TweenFixture, PropertiesTheTargetCannotTakeAreRefusedWhenAnimated) {
    Tween tween(box, 1.0);
    EXPECT_THROW(tween.animate("speed", 1), runtime::Error);
    EXPECT_THROW(tween.animate("area", 1), runtime::Error);  // read-only
    // A refused property leaves no entry behind, so running the tween to its end writes nothing.
    tween.advanceTime(1.0);
    EXPECT_EQ(box->writes, 0);

    Tween untargeted(nullptr, 1.0);
    untargeted.animate("x", 1);  // no target: ignored
    EXPECT_THROW(untargeted.getEndValue("x"), runtime::ArgumentError);
}

TEST_F(TweenFixture, UnknownTransitionLeavesTheTweenInertUntilAValidOneIsSet) {
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    // The name is stored before the call throws, so transition() reports it while the function
    // stays empty. Until a valid curve is set, advanceTime returns without moving the time or
    // calling anything.
    EXPECT_EQ(errorMessage([&] { tween->setTransition("bounce"); }), "Invalid transiton: bounce");
    EXPECT_EQ(tween->transition(), "bounce");
    EXPECT_FALSE(tween->transitionFunc());
    tween->advanceTime(0.5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tween->currentTime(), 0);

    tween->setTransition("easeOutBounce");
    // The animated property survived the failed call. Time starts from 0 here, so the ratio is 0.5
    // and x is 100 * 0.765625 = 76.5625.
    tween->advanceTime(0.5);
    EXPECT_EQ(tween->progress(), 0.765625);
    EXPECT_EQ(box->x(), 76.5625);

    EXPECT_EQ(errorMessage([&] { Tween(box, 1.0, "bounce"); }), "Invalid transiton: bounce");
    // An empty function is refused with a message of its own, since there is no name to report.
    EXPECT_EQ(errorMessage([&] { tween->reset(box, 1.0, engine::animation::TransitionFunction()); }),
              "Transition must be either a string or a function");
}

TEST_F(TweenFixture, CustomTransitionFunction) {
    Tween tween(box, 1.0, [](double r) { return r * r; });
    // A curve passed as a function has no registered name, so this fixed one is reported.
    EXPECT_EQ(tween.transition(), "custom");
    tween.animate("x", 100);
    tween.advanceTime(0.5);
    EXPECT_EQ(box->x(), 25);
}

TEST_F(TweenFixture, ResetMakesTheTweenNewButKeepsItsSuccessor) {
    auto next = std::make_shared<Tween>(box, 1.0);
    auto tween = makeTween(1.0);
    tween->animate("x", 100);
    tween->setNextTween(next);
    tween->setRepeatCount(0);
    tween->advanceTime(0.5);

    auto other = std::make_shared<TweenTarget>();
    tween->reset(other, 2.0, "easeIn");
    EXPECT_EQ(tween->target(), other);
    EXPECT_EQ(tween->totalTime(), 2.0);
    EXPECT_EQ(tween->currentTime(), 0);
    EXPECT_EQ(tween->repeatCount(), 1);
    EXPECT_FALSE(tween->onUpdate());
    EXPECT_EQ(tween->transition(), "easeIn");
    // reset clears callbacks, end values and the repeat count but not the successor, so code that
    // reuses a tween has to replace or clear nextTween itself.
    EXPECT_EQ(tween->nextTween(), next);
    EXPECT_THROW(tween->getEndValue("x"), runtime::ArgumentError);
}

TEST_F(TweenFixture, ResetFromACallbackEndsTheAdvance) {
    // A repeating tween whose onRepeat reconfigures it: the leftover of this
    // advance must not run into the new animation.
    auto other = std::make_shared<TweenTarget>();
    auto tween = std::make_shared<Tween>(box, 1.0);
    tween->animate("x", 100);
    tween->setRepeatCount(0);
    // A raw pointer, because the tween owns this callback; capturing the shared pointer would make
    // the tween keep itself alive.
    Tween* raw = tween.get();
    tween->setOnRepeat(Function([raw, other] {
        raw->reset(other, 1.0);
        raw->animate("x", 100);
    }));
    // The first second ends the cycle and calls onRepeat. The remaining 0.5 s is dropped,
    // otherwise the new target would already have been moved to 50.
    tween->advanceTime(1.5);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(other->writes, 0);
    EXPECT_EQ(tween->currentTime(), 0);
}

TEST_F(TweenFixture, TargetGoneMeansNoWritesButTheTweenStillFinishes) {
    auto target = std::make_shared<TweenTarget>();
    auto tween = makeTween(1.0);
    // Moves the tween to a target held only by this test. The reset also removes the callbacks
    // from makeTween, so onComplete is set again below.
    tween->reset(target, 1.0);
    tween->setOnComplete(record("complete"));
    tween->animate("x", 100);
    tween->advanceTime(0.5);
    EXPECT_EQ(target->x(), 50);
    // Releases the last owner. The tween only observes its target, so target() becomes null and
    // later advances skip the writes but still count time.
    target.reset();
    EXPECT_EQ(tween->target(), nullptr);
    tween->advanceTime(0.5);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(count("complete"), 1);
}

TEST_F(TweenFixture, PooledTweensAreClearedAndReused) {
    auto tween = Tween::fromPool(box, 1.0);
    tween->setOnComplete(record("complete"));
    tween->setOnUpdateArgs({1});
    tween->animate("x", 5);
    tween->addEventListener("t", EventListener([] {}));
    // Taken after fromPool, which may itself have removed a tween, and compared as a difference
    // because other tests can leave tweens in the pool.
    size_t before = Tween::poolSize();
    Tween::toPool(tween);
    EXPECT_EQ(Tween::poolSize(), before + 1);
    EXPECT_FALSE(tween->onComplete());
    EXPECT_TRUE(tween->onUpdateArgs().empty());
    EXPECT_EQ(tween->target(), nullptr);
    EXPECT_FALSE(tween->hasEventListener("t"));
    EXPECT_EQ(tween->getEndValue("x"), 5);  // kept until the next reset

    auto again = Tween::fromPool(box, 2.0, "easeOut");
    // The tween returned last is handed out first. An old pointer kept after toPool therefore
    // refers to the same object as the new one, which the checks above use on purpose.
    EXPECT_EQ(again, tween);
    EXPECT_EQ(again->totalTime(), 2.0);
    EXPECT_EQ(again->transition(), "easeOut");
    EXPECT_THROW(again->getEndValue("x"), runtime::ArgumentError);
}

TEST_F(TweenFixture, AssignsOwnPropertiesFromLooselyTypedValues) {
    Tween tween(box, 1.0);
    int calls = 0;
    auto next = std::make_shared<Tween>(box, 1.0);
    const std::pair<const char*, Value> entries[] = {
        {"delay", 0.5},
        {"repeatCount", 2},
        {"repeatDelay", "0.25"},
        {"reverse", 1},
        {"roundToInt", true},
        {"transition", "easeIn"},
        {"onComplete", Value::box(Function([&calls] { ++calls; }))},
        {"onCompleteArgs", Value::array({1, 2})},
        {"nextTween", Value(next)},
    };
    // Values are converted to the property's type: the string "0.25" becomes a number and 1
    // becomes true. The result says whether the name belongs to the tween.
    for (const auto& [name, value] : entries) EXPECT_TRUE(tween.assignProperty(name, value)) << name;
    EXPECT_EQ(tween.delay(), 0.5);
    EXPECT_EQ(tween.repeatCount(), 2);
    EXPECT_EQ(tween.repeatDelay(), 0.25);
    EXPECT_TRUE(tween.reverse());
    EXPECT_TRUE(tween.roundToInt());
    EXPECT_EQ(tween.transition(), "easeIn");
    EXPECT_EQ(tween.onCompleteArgs().size(), 2u);
    EXPECT_EQ(tween.nextTween(), next);
    // Calls the stored function directly, since this tween is never advanced.
    tween.onComplete()({});
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(tween.assignProperty("transitionFunc",
                                     Value::box(engine::animation::TransitionFunction([](double r) { return r; }))));
    EXPECT_EQ(tween.transition(), "custom");
    // Three ways to fail: a name that is not the tween's own returns false, a value that cannot
    // serve as a callback throws TypeError, and a property that cannot be assigned throws Error.
    EXPECT_FALSE(tween.assignProperty("x", 1));
    EXPECT_THROW(tween.assignProperty("onStart", 5), runtime::TypeError);
    EXPECT_THROW(tween.assignProperty("totalTime", 5), runtime::Error);
}
