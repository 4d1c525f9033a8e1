#pragma once
// The runtime's event objects, as delivered by runtime::EventDispatcher. Listeners
// borrow the event for the duration of the call.
#include <string>

namespace runtime {

class EventDispatcher;

class Event {
public:
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* TEXTURE_READY = "textureReady";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : mType(std::move(type)), mBubbles(bubbles), mCancelable(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }

    void stopPropagation() { mStopped = true; }
    void stopImmediatePropagation() { mStopped = mStoppedImmediately = true; }
    bool isPropagationStopped() const { return mStopped; }
    bool isImmediatePropagationStopped() const { return mStoppedImmediately; }
    void preventDefault() {
        if (mCancelable) mDefaultPrevented = true;
    }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

private:
    friend class EventDispatcher;
    std::string mType;
    bool mBubbles;
    bool mCancelable;
    bool mStopped = false;
    bool mStoppedImmediately = false;
    bool mDefaultPrevented = false;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
};

class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    ErrorEvent(std::string type, std::string text = "", int errorID = 0, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), mText(std::move(text)), mErrorID(errorID) {}
    const std::string& text() const { return mText; }
    int errorID() const { return mErrorID; }

private:
    std::string mText;
    int mErrorID;
};

}  // namespace runtime
