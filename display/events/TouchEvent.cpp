/*
 * Carries a shared list of touches along several bubble chains and answers queries about it. The
 * same event object goes through dispatch once per chain, and mVisitedObjects survives between
 * those calls, so an object that occurs in several chains hears the event once. The queries read
 * the live touches, so their answers follow a touch whose phase or target changes while the event
 * travels.
 */
#include "display/events/TouchEvent.h"

#include <algorithm>

#include "display/events/EventDispatcher.h"
#include "display/events/TouchPhase.h"

namespace engine::events {

// The list pointer is copied into both arguments rather than moved, because the order in which
// arguments are evaluated is not fixed and a move could leave the other one null.
TouchEvent::TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, bool shiftKey, bool ctrlKey,
                       bool bubbles)
    : TouchEvent(std::move(type), touches, runtime::Value::box(touches), shiftKey, ctrlKey, bubbles) {}

TouchEvent::TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, runtime::Value data, bool shiftKey,
                       bool ctrlKey, bool bubbles)
    : Event(std::move(type), bubbles, std::move(data)),
      mTouches(std::move(touches)),
      mShiftKey(shiftKey),
      mCtrlKey(ctrlKey) {
    if (!mTouches) return;
    for (const auto& touch : *mTouches)
        if (touch->timestamp() > mTimestamp) mTimestamp = touch->timestamp();
}

TouchEvent::~TouchEvent() = default;

TouchList& TouchEvent::getTouches(const display::DisplayObject* target, std::string_view phase,
                                  TouchList& result) const {
    if (!mTouches) return result;
    for (const auto& touch : *mTouches)
        if (touch->isTouching(target) && (phase.empty() || phase == touch->phase())) result.push_back(touch);
    return result;
}

TouchList TouchEvent::getTouches(const display::DisplayObject* target, std::string_view phase) const {
    TouchList result;
    return getTouches(target, phase, result);
}

// Same answers as collecting the matches first, without a scratch list.
Touch* TouchEvent::getTouch(const display::DisplayObject* target, std::string_view phase, int32_t id) const {
    // The result is a plain pointer that owns nothing; it lasts as long as the list or another
    // holder keeps the touch.
    if (!mTouches) return nullptr;
    for (const auto& touch : *mTouches)
        if (touch->isTouching(target) && (phase.empty() || phase == touch->phase()) && (id < 0 || touch->id() == id))
            return touch.get();
    return nullptr;
}

bool TouchEvent::interactsWith(const display::DisplayObject* target) const {
    if (!mTouches) return false;
    for (const auto& touch : *mTouches)
        if (touch->isTouching(target) && touch->phase() != TouchPhase::ENDED) return true;
    return false;
}

void TouchEvent::dispatch(const std::vector<EventDispatcher*>& chain) {
    if (chain.empty()) return;
    // An event that does not bubble reaches the chain's first object and no ancestor.
    size_t chainLength = bubbles() ? chain.size() : 1;
    EventDispatcher* previousTarget = target();
    setTarget(chain[0]);
    // A stop in one chain of the batch ends that chain only: every touched object
    // of a multi-touch batch still gets its turn.
    clearStopFlags();

    // Indexes are checked on every step: a listener may retarget the touch whose
    // chain this is.
    for (size_t i = 0; i < chainLength && i < chain.size(); ++i) {
        EventDispatcher* element = chain[i];
        // A skipped object does not end the walk: after the chain A, P, the chain B, P, Q still
        // reaches B and Q.
        if (std::find(mVisitedObjects.begin(), mVisitedObjects.end(), element) != mVisitedObjects.end()) continue;
        // A listener may drop the last other reference to this object, so it is held until its
        // turn is over.
        std::shared_ptr<runtime::Object> keepAlive = element->weak_from_this().lock();
        bool stopPropagation = element->invokeEvent(this);
        // Recorded before the stop is honoured, so a later chain skips this object too.
        mVisitedObjects.push_back(element);
        if (stopPropagation) break;
    }
    setTarget(previousTarget);
}

TouchList TouchEvent::touches() const { return mTouches ? *mTouches : TouchList(); }

}  // namespace engine::events
