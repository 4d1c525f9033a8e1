#pragma once
// The event of one batch of touch updates. Its data is the list of every touch
// being tracked (shared with the touch processor, not a copy). One event serves
// every chain of its batch, and an object receives it at most once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/events/Event.h"
#include "display/events/Touch.h"

namespace engine::events {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, bool shiftKey = false,
               bool ctrlKey = false, bool bubbles = true);
    // `data` is `touches` boxed once by a sender that raises many events of one list.
    TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, runtime::Value data, bool shiftKey,
               bool ctrlKey, bool bubbles);
    ~TouchEvent() override;

    // Appends the touches on `target` (of `phase`, any phase when empty) to `result`.
    TouchList& getTouches(const display::DisplayObject* target, std::string_view phase, TouchList& result) const;
    TouchList getTouches(const display::DisplayObject* target, std::string_view phase = {}) const;
    // The first touch on `target` (of `phase`; with `id` >= 0, the first with that id).
    Touch* getTouch(const display::DisplayObject* target, std::string_view phase = {}, int32_t id = -1) const;
    // Whether a touch on `target` has not ended (a hovering pointer counts).
    bool interactsWith(const display::DisplayObject* target) const;

    // Events package: delivers the event along one chain, skipping objects that
    // already received it in this batch.
    void dispatch(const std::vector<EventDispatcher*>& chain);
    // Exchanges the list of objects reached in this batch with `storage` after
    // emptying it: a sender lends the event a list with capacity and takes it back.
    void swapVisitedStorage(std::vector<EventDispatcher*>& storage) {
        storage.clear();
        mVisitedObjects.swap(storage);
    }

    // The largest timestamp of the touches; -1 without touches.
    double timestamp() const { return mTimestamp; }
    // A new copy of the list on every call.
    TouchList touches() const;
    bool shiftKey() const { return mShiftKey; }
    bool ctrlKey() const { return mCtrlKey; }

    std::string className() const override { return "TouchEvent"; }

private:
    std::shared_ptr<const TouchList> mTouches;
    bool mShiftKey;
    bool mCtrlKey;
    double mTimestamp = -1.0;
    std::vector<EventDispatcher*> mVisitedObjects;
};

}  // namespace engine::events
