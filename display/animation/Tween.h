#pragma once
// Moves numeric properties of a target from their values when the tween starts
// to end values over a time, shaped by a transition; with start delay, repeats,
// reversed cycles, rounding, a successor tween and four callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/animation/Transitions.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/PropertyTable.h"

namespace engine::animation {

class Juggler;

class Tween : public events::EventDispatcher, public IAnimatable {
public:
    // The target is not owned and is held weakly: once it is gone the tween runs
    // on (times, callbacks, completion) but writes nothing.
    Tween(std::shared_ptr<runtime::Object> target, double time, const std::string& transition = Transitions::LINEAR);
    Tween(std::shared_ptr<runtime::Object> target, double time, TransitionFunction transition);

    // Makes the tween as new; an empty transition function throws ArgumentError. Keeps nextTween.
    Tween& reset(std::shared_ptr<runtime::Object> target, double time,
                 const std::string& transition = Transitions::LINEAR);
    Tween& reset(std::shared_ptr<runtime::Object> target, double time, TransitionFunction transition);

    // Throws when the target has no writable numeric property of that name.
    void animate(const std::string& property, double endValue);
    void moveTo(double x, double y);
    void scaleTo(double factor);
    void fadeTo(double alpha);

    // Does nothing while the tween has no transition function.
    void advanceTime(double time) override;

    // "removeFromJuggler" also reaches the juggler holding the tween (see mHolder).
    using events::EventDispatcher::dispatchEvent;
    void dispatchEvent(events::Event* event) override;
    void dispatchEventWith(const std::string& type, bool bubbles = false,
                           const runtime::Value& data = runtime::Value::null()) override;

    double getEndValue(const std::string& property) const;
    bool isComplete() const { return mCurrentTime >= mTotalTime && mRepeatCount == 1; }
    std::shared_ptr<runtime::Object> target() const { return mTarget.lock(); }

    const std::string& transition() const { return mTransitionName; }
    // Throws ArgumentError for an unknown name; the name stays and the function is cleared.
    void setTransition(const std::string& name);
    const TransitionFunction& transitionFunc() const { return mTransitionFunc; }
    void setTransitionFunc(TransitionFunction value);

    double totalTime() const { return mTotalTime; }
    double currentTime() const { return mCurrentTime; }
    double progress() const { return mProgress; }
    double delay() const { return mDelay; }
    // Shifts the current time by the change of delay.
    void setDelay(double value);
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t value) { mRepeatCount = value; }
    double repeatDelay() const { return mRepeatDelay; }
    void setRepeatDelay(double value) { mRepeatDelay = value; }
    bool reverse() const { return mReverse; }
    void setReverse(bool value) { mReverse = value; }
    bool roundToInt() const { return mRoundToInt; }
    void setRoundToInt(bool value) { mRoundToInt = value; }

    using FunctionRef = std::shared_ptr<const runtime::Function>;
    // Callbacks and their argument lists; a callback may reset or pool the tween
    // while it runs, so each is kept alive for the length of its call.
    const runtime::Function& onStart() const { return get(mOnStart); }
    void setOnStart(runtime::Function value) { mOnStart = hold(std::move(value)); }
    const runtime::Function& onUpdate() const { return get(mOnUpdate); }
    void setOnUpdate(runtime::Function value) { mOnUpdate = hold(std::move(value)); }
    // Kept by the caller and handed to many tweens, without a copy per tween.
    void setSharedOnUpdate(FunctionRef value) { mOnUpdate = std::move(value); }
    const runtime::Function& onRepeat() const { return get(mOnRepeat); }
    void setOnRepeat(runtime::Function value) { mOnRepeat = hold(std::move(value)); }
    const runtime::Function& onComplete() const { return get(mOnComplete); }
    void setOnComplete(runtime::Function value) { mOnComplete = hold(std::move(value)); }
    // A completion callback the caller keeps and hands to many tweens (a pooled
    // object's own ending): held as it is, without a copy per tween.
    void setSharedOnComplete(FunctionRef value) { mOnComplete = std::move(value); }
    const runtime::Array& onStartArgs() const { return get(mOnStartArgs); }
    void setOnStartArgs(runtime::Array value) { mOnStartArgs = hold(std::move(value)); }
    const runtime::Array& onUpdateArgs() const { return get(mOnUpdateArgs); }
    void setOnUpdateArgs(runtime::Array value) { mOnUpdateArgs = hold(std::move(value)); }
    const runtime::Array& onRepeatArgs() const { return get(mOnRepeatArgs); }
    void setOnRepeatArgs(runtime::Array value) { mOnRepeatArgs = hold(std::move(value)); }
    const runtime::Array& onCompleteArgs() const { return get(mOnCompleteArgs); }
    void setOnCompleteArgs(runtime::Array value) { mOnCompleteArgs = hold(std::move(value)); }

    const std::shared_ptr<Tween>& nextTween() const { return mNextTween; }
    void setNextTween(std::shared_ptr<Tween> value) { mNextTween = std::move(value); }

    // Assigns one of the tween's own settable properties from a loosely typed
    // value (a property map entry); false when the tween has no property of that
    // name. Functions travel as boxed runtime::Function (callbacks) or boxed
    // TransitionFunction (transitionFunc), argument lists as arrays.
    bool assignProperty(const std::string& name, const runtime::Value& value);

    // Engine-internal pool of recycled tweens.
    static std::shared_ptr<Tween> fromPool(std::shared_ptr<runtime::Object> target, double time,
                                           const std::string& transition = Transitions::LINEAR);
    static void toPool(const std::shared_ptr<Tween>& tween);
    static size_t poolSize();

    std::string className() const override { return "Tween"; }

private:
    using ArrayRef = std::shared_ptr<const runtime::Array>;
    static FunctionRef hold(runtime::Function f);
    static ArrayRef hold(runtime::Array a);
    static const runtime::Function& get(const FunctionRef& f);
    static const runtime::Array& get(const ArrayRef& a);
    // Calls a callback with its arguments; true when the call reset or pooled the
    // tween. `self` keeps the tween alive for the rest of the advance.
    bool call(const FunctionRef& callback, const ArrayRef& args, uint64_t generation,
              std::shared_ptr<runtime::Object>& self);

    void resetState(std::shared_ptr<runtime::Object> target, double time);
    void tellHolder(const std::string& type);
    void clearCallbacks();

    std::weak_ptr<runtime::Object> mTarget;
    TransitionFunction mTransitionFunc;
    std::string mTransitionName;
    std::vector<std::string> mProperties;
    std::vector<const runtime::PropertyTable::Accessor*> mAccessors;
    std::vector<double> mStartValues;
    std::vector<double> mEndValues;
    FunctionRef mOnStart, mOnUpdate, mOnRepeat, mOnComplete;
    ArrayRef mOnStartArgs, mOnUpdateArgs, mOnRepeatArgs, mOnCompleteArgs;
    double mTotalTime = 0;
    double mCurrentTime = 0;
    double mProgress = 0;
    double mDelay = 0;
    bool mRoundToInt = false;
    std::shared_ptr<Tween> mNextTween;
    int32_t mRepeatCount = 1;
    double mRepeatDelay = 0;
    bool mReverse = false;
    int32_t mCurrentCycle = -1;
    // Changes whenever the tween is reset or pooled, so an advance notices that a
    // callback has turned it into another animation.
    uint64_t mGeneration = 0;
    // The juggler that took this tween from the pool. It is told right after
    // "removeFromJuggler" instead of listening for it: two listeners per started
    // tween would allocate, and nobody else can reach a pooled tween to listen.
    friend class Juggler;
    Juggler* mPoolJuggler = nullptr;  // cleared by the juggler when the tween leaves it or the juggler goes
    // The juggler that holds this tween through add(), told the same way: a listener
    // per added tween would allocate on every start. A second juggler listens.
    Juggler* mHolder = nullptr;
    bool mFromPool = false;  // made by fromPool: may go back to the pool after a pooled predecessor
};

}  // namespace engine::animation
