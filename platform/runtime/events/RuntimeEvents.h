#pragma once
// The runtime's own events (native stage, loaders, sockets, sound, timers,
// Stage3D), separate from the display engine's events.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {

class EventDispatcher;

class Event : public Object {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* TEXTURE_READY = "textureReady";
    static constexpr const char* EXITING = "exiting";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : mType(std::move(type)), mBubbles(bubbles), mCancelable(cancelable) {}

    const std::string& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    void stopPropagation() { mStopped = true; }
    void stopImmediatePropagation() { mStopped = mStoppedImmediate = true; }
    bool isPropagationStopped() const { return mStopped; }
    bool isImmediatePropagationStopped() const { return mStoppedImmediate; }
    void preventDefault() { if (mCancelable) mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }
    std::string className() const override { return "Event"; }

    // Set by the dispatcher.
    void setTarget(EventDispatcher* t) { mTarget = t; }
    // Clears what a dispatch set, for a sender that raises one event object again.
    void resetDispatch() {
        mStopped = mStoppedImmediate = mDefaultPrevented = false;
        mTarget = mCurrentTarget = nullptr;
    }
    void setCurrentTarget(EventDispatcher* t) { mCurrentTarget = t; }

private:
    std::string mType;
    bool mBubbles, mCancelable;
    bool mStopped = false, mStoppedImmediate = false, mDefaultPrevented = false;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
};

class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";
    ErrorEvent(std::string type, std::string text = "", int errorID = 0)
        : Event(std::move(type)), mText(std::move(text)), mErrorID(errorID) {}
    const std::string& text() const { return mText; }
    int errorID() const { return mErrorID; }
    std::string className() const override { return "ErrorEvent"; }

private:
    std::string mText;
    int mErrorID;
};

class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";
    using ErrorEvent::ErrorEvent;
    std::string className() const override { return "IOErrorEvent"; }
};

class SecurityErrorEvent : public ErrorEvent {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";
    using ErrorEvent::ErrorEvent;
    std::string className() const override { return "SecurityErrorEvent"; }
};

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";
    ProgressEvent(std::string type, double bytesLoaded = 0, double bytesTotal = 0)
        : Event(std::move(type)), mBytesLoaded(bytesLoaded), mBytesTotal(bytesTotal) {}
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }
    std::string className() const override { return "ProgressEvent"; }

private:
    double mBytesLoaded, mBytesTotal;
};

class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    HTTPStatusEvent(std::string type, int status = 0) : Event(std::move(type)), mStatus(status) {}
    int status() const { return mStatus; }
    std::string className() const override { return "HTTPStatusEvent"; }

private:
    int mStatus;
};

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
    std::string className() const override { return "TimerEvent"; }
};

class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string type, std::string code = "", std::string level = "")
        : Event(std::move(type)), mCode(std::move(code)), mLevel(std::move(level)) {}
    const std::string& code() const { return mCode; }
    const std::string& level() const { return mLevel; }
    std::string className() const override { return "StatusEvent"; }

private:
    std::string mCode, mLevel;
};

// The application was invoked (started, or called again by another program,
// for example a page returning to the game); the arguments it was given.
class InvokeEvent : public Event {
public:
    static constexpr const char* INVOKE = "invoke";
    explicit InvokeEvent(std::vector<std::string> arguments = {})
        : Event(INVOKE), mArguments(std::move(arguments)) {}
    const std::vector<std::string>& arguments() const { return mArguments; }
    std::string className() const override { return "InvokeEvent"; }

private:
    std::vector<std::string> mArguments;
};

using Listener = Delegate<Event*>;

// Listeners run by priority (higher first), then in order of registration. A
// listener registered again for the same type is ignored (the first
// registration's token stays valid). Each listener is guarded on its own: what
// it throws is reported and the next one runs. A listener removed during a
// dispatch still hears that dispatch, as in the runtime, unless it was removed
// through its token.
class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    // A copy starts without listeners: registrations belong to one dispatcher.
    EventDispatcher(const EventDispatcher& other) : Object(other) {}
    EventDispatcher& operator=(const EventDispatcher&) { return *this; }
    ~EventDispatcher() override;

    Subscription addEventListener(const std::string& type, const Listener& listener, int priority = 0);
    void removeEventListener(const std::string& type, const Listener& listener);
    bool hasEventListener(const std::string& type) const;
    // Registrations of every type (for leak checks).
    size_t listenerCount() const;
    // Returns false when the event was cancelable and its default was prevented.
    bool dispatchEvent(Event& event);
    std::string className() const override { return "EventDispatcher"; }

protected:
    // Forgets every registration, as a new dispatcher would start (a process-wide
    // one that starts over); their tokens end nothing afterwards.
    void removeAllEventListeners();

private:
    struct Entry;
    using List = std::vector<std::shared_ptr<Entry>>;
    void removeEntry(const std::string& type, const Entry* entry);
    std::unordered_map<std::string, std::shared_ptr<const List>> mListeners;
};

}  // namespace runtime
