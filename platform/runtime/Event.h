#pragma once
// The runtime's own event (file, HTTP, socket and stage events), dispatched by
// runtime::EventDispatcher. Distinct from the display engine's events.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Object.h"

namespace runtime {

class EventDispatcher;

class Event : public Object {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* INIT = "init";
    static constexpr const char* UNLOAD = "unload";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    static constexpr uint32_t CAPTURING_PHASE = 1;
    static constexpr uint32_t AT_TARGET = 2;
    static constexpr uint32_t BUBBLING_PHASE = 3;

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);

    std::string className() const override { return "Event"; }

    const std::string& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    // The object the event was dispatched on (null before the first dispatch).
    Object* target() const { return mTarget; }
    Object* currentTarget() const { return mCurrentTarget; }
    uint32_t eventPhase() const { return mPhase; }

    // A copy for a second dispatch; subclasses override to keep their fields.
    virtual std::shared_ptr<Event> clone() const;
    virtual std::string toString() const;

    void preventDefault() {
        if (mCancelable) mDefaultPrevented = true;
    }
    bool isDefaultPrevented() const { return mDefaultPrevented; }
    void stopPropagation() { mStopped = true; }
    void stopImmediatePropagation() {
        mStopped = true;
        mStoppedImmediate = true;
    }
    bool propagationStopped() const { return mStopped; }
    bool immediatePropagationStopped() const { return mStoppedImmediate; }

protected:
    // "[Name type="t" bubbles=false cancelable=false eventPhase=2]" with extra fields appended.
    std::string formatToString(const std::string& name, const std::string& extra = "") const;

private:
    friend class EventDispatcher;
    std::string mType;
    bool mBubbles;
    bool mCancelable;
    bool mDefaultPrevented = false;
    bool mStopped = false;
    bool mStoppedImmediate = false;
    uint32_t mPhase = AT_TARGET;
    Object* mTarget = nullptr;
    Object* mCurrentTarget = nullptr;
};

}  // namespace runtime
