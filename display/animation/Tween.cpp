/*
 * Moves numeric properties of one object from their current values to end values, with easing,
 * delay, repeats and callbacks. A tween is set up by reset and animate, then driven by
 * advanceTime, whose clock is negative while a delay runs. User code called on the way may reset
 * or recycle the tween, so mGeneration is compared after callbacks and the advance stops when it
 * has changed. At the end the tween tells its juggler, directly or by event, before onComplete
 * runs. Finished pooled tweens wait in a shared list, from which fromPool takes them again.
 */
#include "display/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/animation/Juggler.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {

namespace {

// Built once, so that finishing a tween needs no new string for the event type.
const std::string& tweenRemoveFromJuggler() {
    static const std::string type = events::Event::REMOVE_FROM_JUGGLER;
    return type;
}

// One pool for all jugglers. No lock guards it, so pooled tweens have to be started and finished
// on the same thread.
std::vector<std::shared_ptr<Tween>>& tweenPool() {
    static std::vector<std::shared_ptr<Tween>> pool;
    return pool;
}

// Math.round: halves go towards positive infinity.
double roundHalfUp(double value) {
    // Differs from std::round on negative halves: -2.5 has floor -3 and a remainder of 0.5, so it
    // gives -2, not -3.
    double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1.0 : floor;
}

[[noreturn]] void throwCoercion(const runtime::Value& value, const char* type) {
    throw runtime::TypeError("Type Coercion failed: cannot convert " + value.toString() + " to " + type + ".", 1034);
}

// Null or undefined means no callback; any other value that is not a function throws.
runtime::Function toFunction(const runtime::Value& value) {
    if (value.isNullish()) return {};
    if (const auto* f = value.unbox<runtime::Function>()) return *f;
    throwCoercion(value, "Function");
}

runtime::Array toArray(const runtime::Value& value) {
    if (value.isNullish()) return {};
    if (auto a = value.getArray()) return *a;
    throwCoercion(value, "Array");
}

}  // namespace

Tween::Tween(std::shared_ptr<runtime::Object> target, double time, const std::string& transition) {
    reset(std::move(target), time, transition);
}

Tween::Tween(std::shared_ptr<runtime::Object> target, double time, TransitionFunction transition) {
    reset(std::move(target), time, std::move(transition));
}

void Tween::resetState(std::shared_ptr<runtime::Object> target, double time) {
    // Tells an advanceTime still on the stack that its animation is over. mNextTween, mHolder and
    // mPoolJuggler are left alone, so a reset tween stays on its juggler and keeps its successor.
    ++mGeneration;
    mTarget = target;
    mCurrentTime = 0;
    // The lower bound keeps the division by mTotalTime in advanceTime valid for a zero or negative
    // duration.
    mTotalTime = std::max(0.0001, time);
    mProgress = 0;
    mDelay = 0;
    mRepeatDelay = 0;
    clearCallbacks();
    mReverse = false;
    mRoundToInt = false;
    mRepeatCount = 1;
    // -1 means onStart has not been called yet; the first step past the delay makes it 0.
    mCurrentCycle = -1;
}

Tween& Tween::reset(std::shared_ptr<runtime::Object> target, double time, const std::string& transition) {
    resetState(std::move(target), time);
    setTransition(transition);
    mProperties.clear();
    mAccessors.clear();
    mStartValues.clear();
    mEndValues.clear();
    return *this;
}

Tween& Tween::reset(std::shared_ptr<runtime::Object> target, double time, TransitionFunction transition) {
    resetState(std::move(target), time);
    if (!transition) throw runtime::ArgumentError("Transition must be either a string or a function");
    setTransitionFunc(std::move(transition));
    mProperties.clear();
    mAccessors.clear();
    mStartValues.clear();
    mEndValues.clear();
    return *this;
}

void Tween::clearCallbacks() {
    mOnStart = mOnUpdate = mOnRepeat = mOnComplete = nullptr;
    mOnStartArgs = mOnUpdateArgs = mOnRepeatArgs = mOnCompleteArgs = nullptr;
}

Tween::FunctionRef Tween::hold(runtime::Function f) {
    // An empty function is stored as null, so unused callbacks cost no allocation and call can
    // skip them with a pointer test.
    return f ? std::make_shared<const runtime::Function>(std::move(f)) : nullptr;
}

Tween::ArrayRef Tween::hold(runtime::Array a) {
    return a.empty() ? nullptr : std::make_shared<const runtime::Array>(std::move(a));
}

const runtime::Function& Tween::get(const FunctionRef& f) {
    static const runtime::Function none;
    return f ? *f : none;
}

const runtime::Array& Tween::get(const ArrayRef& a) {
    static const runtime::Array none;
    return a ? *a : none;
}

bool Tween::call(const FunctionRef& callback, const ArrayRef& args, uint64_t generation,
                 std::shared_ptr<runtime::Object>& self) {
    if (callback) {
        // The callback may drop the tween's last owner.
        if (!self) self = weak_from_this().lock();
        FunctionRef f = callback;  // the fields may be cleared during the call
        ArrayRef a = args;
        (*f)(get(a));
    }
    // True means the tween was reset or recycled in the meantime, and the caller must return
    // without touching its state. self is filled at most once per advance and keeps the tween
    // alive until advanceTime returns.
    return generation != mGeneration;
}

void Tween::animate(const std::string& property, double endValue) {
    // The target is held weakly; once it is gone the request is ignored without an error.
    std::shared_ptr<runtime::Object> target = mTarget.lock();
    if (!target) return;
    // Resolved once here, so advancing looks nothing up by name.
    const runtime::PropertyTable* table = target->propertyTable();
    const runtime::PropertyTable::Accessor* accessor = table ? table->find(property) : nullptr;
    if (!accessor) throw runtime::Error("Property " + property + " not found on " + target->className(), 1069);
    if (!accessor->set) throw runtime::Error("Cannot create property " + property + " on " + target->className(), 1056);
    // The four lists run in parallel and must grow and be cleared together, as advanceTime uses
    // one index for all of them.
    mProperties.push_back(property);
    mAccessors.push_back(accessor);
    // NaN marks a start value not read yet. It is read on the first step past the delay, so
    // changes made to the target during the delay or in onStart still count.
    mStartValues.push_back(std::numeric_limits<double>::quiet_NaN());
    mEndValues.push_back(endValue);
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double factor) {
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::fadeTo(double alpha) { animate("alpha", alpha); }

void Tween::advanceTime(double time) {
    const uint64_t generation = mGeneration;
    std::shared_ptr<runtime::Object> self;
    // A loop in place of the carry-over's recursion: a long advance of a short
    // repeating tween cannot exhaust the stack.
    for (;;) {
        if (time == 0 || (mRepeatCount == 1 && mCurrentTime == mTotalTime)) return;
        if (!mTransitionFunc) return;  // unusable until a valid transition is set

        double previousTime = mCurrentTime;
        double restTime = mTotalTime - mCurrentTime;
        // Time beyond the end of this cycle goes to the next: at 0.8 of 1 second, an advance of
        // 0.5 leaves 0.3.
        double carryOverTime = time > restTime ? time - restTime : 0.0;

        mCurrentTime += time;
        if (mCurrentTime <= 0) return;  // start or repeat delay still running
        if (mCurrentTime > mTotalTime) mCurrentTime = mTotalTime;

        // mCurrentCycle is negative only before the first cycle, so repeats do not call onStart
        // again.
        if (mCurrentCycle < 0 && previousTime <= 0 && mCurrentTime > 0) {
            mCurrentCycle += 1;
            if (call(mOnStart, mOnStartArgs, generation, self)) return;
        }

        double ratio = mCurrentTime / mTotalTime;
        // With reverse set, cycles 0, 2, 4 run forwards and 1, 3, 5 backwards. Passing 1 - ratio
        // retraces the same curve.
        bool reversed = mReverse && mCurrentCycle % 2 == 1;
        size_t numProperties = mStartValues.size();
        mProgress = reversed ? mTransitionFunc(1.0 - ratio) : mTransitionFunc(ratio);
        // A custom transition function is user code too and may have reset the tween.
        if (generation != mGeneration) return;

        if (numProperties > 0) {
            // If the target is gone nothing is written, but time and callbacks go on to the end.
            if (std::shared_ptr<runtime::Object> target = mTarget.lock()) {
                // The current list size is checked as well, because a setter may reset this tween
                // and empty the lists in the middle of the loop.
                for (size_t i = 0; i < numProperties && i < mStartValues.size(); ++i) {
                    const runtime::PropertyTable::Accessor& accessor = *mAccessors[i];
                    if (std::isnan(mStartValues[i])) mStartValues[i] = accessor.get(*target);
                    double start = mStartValues[i];
                    // From 10 to 20 at progress 0.25 this gives 12.5, or 13 with roundToInt.
                    double value = start + mProgress * (mEndValues[i] - start);
                    if (mRoundToInt) value = roundHalfUp(value);
                    accessor.set(*target, value);
                }
            }
        }

        if (call(mOnUpdate, mOnUpdateArgs, generation, self)) return;

        if (previousTime < mTotalTime && mCurrentTime >= mTotalTime) {
            if (mRepeatCount == 0 || mRepeatCount > 1) {
                // The repeat delay is again a negative clock. Start values are kept, so every
                // cycle runs from the same point.
                mCurrentTime = -mRepeatDelay;
                mCurrentCycle += 1;
                // Counts down to 1, which marks the last cycle: 3 goes to 2, then 1, and then the
                // tween completes. 0 is never changed and repeats for ever.
                if (mRepeatCount > 1) mRepeatCount -= 1;
                if (call(mOnRepeat, mOnRepeatArgs, generation, self)) return;
            } else {
                // The juggler's pool listener clears the callback fields: keep what is to be called.
                if (!self) self = weak_from_this().lock();
                FunctionRef onComplete = mOnComplete;
                ArrayRef onCompleteArgs = mOnCompleteArgs;
                // The tween leaves its juggler before onComplete runs, so the callback sees it
                // already gone. If a listener removes it from the juggler first, release has
                // cleared mPoolJuggler and the next line is skipped.
                dispatchEventWith(tweenRemoveFromJuggler());
                if (mPoolJuggler) mPoolJuggler->onPooledTweenFinished(*this);
                call(onComplete, onCompleteArgs, generation, self);
                // Whatever the callbacks did, the rest of this advance belongs to the
                // finished animation: a recycled tween must not receive it.
                return;
            }
        }

        // An infinite remainder would keep an endlessly repeating tween in this loop for ever.
        if (carryOverTime == 0 || std::isnan(carryOverTime) || std::isinf(carryOverTime)) return;
        time = carryOverTime;
    }
}

double Tween::getEndValue(const std::string& property) const {
    auto it = std::find(mProperties.begin(), mProperties.end(), property);
    if (it == mProperties.end()) throw runtime::ArgumentError("The property '" + property + "' is not animated");
    return mEndValues[static_cast<size_t>(it - mProperties.begin())];
}

void Tween::setTransition(const std::string& name) {
    mTransitionName = name;
    // The function is stored before the check, so after the throw the tween has none and
    // advanceTime does nothing until a valid one is set.
    mTransitionFunc = Transitions::getTransition(name);
    if (!mTransitionFunc) throw runtime::ArgumentError("Invalid transiton: " + name);
}

void Tween::setTransitionFunc(TransitionFunction value) {
    mTransitionName = "custom";
    mTransitionFunc = std::move(value);
}

void Tween::setDelay(double value) {
    // Keeps the time already spent: with delay 0.5 and 0.2 seconds gone the clock is at -0.3, and
    // a new delay of 1 moves it to -0.8.
    mCurrentTime = mCurrentTime + mDelay - value;
    mDelay = value;
}

// Returns false only for names that are not the tween's own, which Juggler::tween then animates on
// the target. Read-only names throw, so they are not mistaken for target properties.
bool Tween::assignProperty(const std::string& name, const runtime::Value& value) {
    if (name == "delay") {
        setDelay(value.toNumber());
    } else if (name == "repeatCount") {
        setRepeatCount(value.toInt());
    } else if (name == "repeatDelay") {
        setRepeatDelay(value.toNumber());
    } else if (name == "reverse") {
        setReverse(value.toBoolean());
    } else if (name == "roundToInt") {
        setRoundToInt(value.toBoolean());
    } else if (name == "transition") {
        setTransition(value.toString());
    } else if (name == "transitionFunc") {
        if (value.isNullish()) {
            setTransitionFunc({});
        } else if (const auto* f = value.unbox<TransitionFunction>()) {
            setTransitionFunc(*f);
        } else {
            throwCoercion(value, "Function");
        }
    } else if (name == "onStart") {
        setOnStart(toFunction(value));
    } else if (name == "onUpdate") {
        setOnUpdate(toFunction(value));
    } else if (name == "onRepeat") {
        setOnRepeat(toFunction(value));
    } else if (name == "onComplete") {
        setOnComplete(toFunction(value));
    } else if (name == "onStartArgs") {
        setOnStartArgs(toArray(value));
    } else if (name == "onUpdateArgs") {
        setOnUpdateArgs(toArray(value));
    } else if (name == "onRepeatArgs") {
        setOnRepeatArgs(toArray(value));
    } else if (name == "onCompleteArgs") {
        setOnCompleteArgs(toArray(value));
    } else if (name == "nextTween") {
        if (value.isNullish()) {
            setNextTween(nullptr);
        } else if (auto next = value.as<Tween>()) {
            setNextTween(std::move(next));
        } else {
            throwCoercion(value, "engine.animation.Tween");
        }
    } else if (name == "target" || name == "totalTime" || name == "currentTime" || name == "progress" ||
               name == "isComplete") {
        throw runtime::Error("Illegal write to read-only property " + name + " on engine.animation.Tween.", 1074);
    } else {
        return false;
    }
    return true;
}

void Tween::tellHolder(const std::string& type) {
    if (!mHolder || type != tweenRemoveFromJuggler()) return;
    std::shared_ptr<runtime::Object> keepAlive = weak_from_this().lock();  // the juggler may hold the last reference
    mHolder->onHeldTweenRemoved(*this);
}

void Tween::dispatchEvent(events::Event* event) {
    // Listeners run before the holder is told, so they still find the tween on its juggler unless
    // they remove it themselves.
    events::EventDispatcher::dispatchEvent(event);
    tellHolder(event->type());
}

void Tween::dispatchEventWith(const std::string& type, bool bubbles, const runtime::Value& data) {
    // Without listeners the base dispatches nothing; the holder is still told.
    if (!bubbles && !hasEventListener(type)) {
        tellHolder(type);
        return;
    }
    events::EventDispatcher::dispatchEventWith(type, bubbles, data);
}

std::shared_ptr<Tween> Tween::fromPool(std::shared_ptr<runtime::Object> target, double time,
                                       const std::string& transition) {
    auto& pool = tweenPool();
    if (pool.empty()) {
        auto made = std::make_shared<Tween>(std::move(target), time, transition);
        made->mFromPool = true;
        return made;
    }
    // The most recently returned tween is reused first. It is off the list before reset runs, so
    // if reset throws on an unknown transition the tween is dropped, not pooled.
    std::shared_ptr<Tween> tween = std::move(pool.back());
    pool.pop_back();
    tween->mFromPool = true;
    // A successor kept from the tween's previous use would be started again when
    // this unrelated animation ends.
    tween->mNextTween.reset();
    tween->reset(std::move(target), time, transition);
    return tween;
}

void Tween::toPool(const std::shared_ptr<Tween>& tween) {
    // Stops an advanceTime that is still running on this tween from going on after its callback.
    // Clearing the callbacks, target and listeners releases what they hold, and without a
    // transition function a leftover reference that advances the tween has no effect. mNextTween
    // stays until fromPool reuses the tween.
    ++tween->mGeneration;
    tween->clearCallbacks();
    tween->mTarget.reset();
    tween->mTransitionFunc = nullptr;
    tween->removeEventListeners();
    tween->mPoolJuggler = nullptr;
    tweenPool().push_back(tween);
}

size_t Tween::poolSize() { return tweenPool().size(); }

}  // namespace engine::animation
