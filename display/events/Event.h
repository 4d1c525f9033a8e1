#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace engine::events {

class EventDispatcher;

// A small event: type, bubbles flag and one loosely typed data value. Events
// dispatched by type name come from a pool; listeners receive them borrowed and
// must not keep them after returning.
class Event : public runtime::Object {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* FLATTEN = "flatten";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";
    static constexpr const char* TEXTURES_RESTORED = "texturesRestored";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SELECT = "select";

    explicit Event(std::string type, bool bubbles = false, runtime::Value data = runtime::Value::null());
    ~Event() override;

    virtual void stopPropagation();
    virtual void stopImmediatePropagation();
    virtual std::string toString() const;

    bool bubbles() const { return mBubbles; }
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    const std::string& type() const { return mType; }
    const runtime::Value& data() const { return mData; }

    std::string className() const override { return "Event"; }

    // Events package and engine-internal members.
    void setTarget(EventDispatcher* value) { mTarget = value; }
    void setCurrentTarget(EventDispatcher* value) { mCurrentTarget = value; }
    void setData(runtime::Value value) { mData = std::move(value); }
    bool stopsPropagation() const { return mStopsPropagation; }
    bool stopsImmediatePropagation() const { return mStopsImmediatePropagation; }
    Event* reset(const std::string& type, bool bubbles = false, const runtime::Value& data = runtime::Value::null());

    // A pooled plain Event, reset to these values. The caller hands it back with toPool.
    static Event* fromPool(const std::string& type, bool bubbles = false,
                           const runtime::Value& data = runtime::Value::null());
    // Takes ownership of a pooled event again; clears target, current target and data.
    static void toPool(Event* event);
    static size_t poolSize();

protected:
    // Lets the touch event clear the flags between the chains of one batch.
    void clearStopFlags() { mStopsPropagation = mStopsImmediatePropagation = false; }

private:
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    std::string mType;
    bool mBubbles;
    bool mStopsPropagation = false;
    bool mStopsImmediatePropagation = false;
    runtime::Value mData;
};

}  // namespace engine::events
