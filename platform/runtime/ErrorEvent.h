#pragma once
#include "platform/runtime/Event.h"

namespace runtime {

// An event that carries an error text and id (the runtime's TextEvent/ErrorEvent pair in one).
class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "",
               int32_t id = 0)
        : Event(std::move(type), bubbles, cancelable), mText(std::move(text)), mErrorID(id) {}

    std::string className() const override { return "ErrorEvent"; }
    const std::string& text() const { return mText; }
    void setText(std::string t) { mText = std::move(t); }
    int32_t errorID() const { return mErrorID; }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<ErrorEvent>(type(), bubbles(), cancelable(), mText, mErrorID);
    }
    std::string toString() const override { return formatToString(className(), "text=\"" + mText + "\""); }

private:
    std::string mText;
    int32_t mErrorID;
};

}  // namespace runtime
