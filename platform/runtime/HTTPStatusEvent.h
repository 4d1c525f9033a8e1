#pragma once
#include "platform/runtime/Event.h"

namespace runtime {

class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* HTTP_RESPONSE_STATUS = "httpResponseStatus";

    HTTPStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, int32_t status = 0)
        : Event(std::move(type), bubbles, cancelable), mStatus(status) {}

    std::string className() const override { return "HTTPStatusEvent"; }
    int32_t status() const { return mStatus; }
    const std::string& responseURL() const { return mResponseURL; }
    void setResponseURL(std::string u) { mResponseURL = std::move(u); }

    std::shared_ptr<Event> clone() const override {
        auto e = std::make_shared<HTTPStatusEvent>(type(), bubbles(), cancelable(), mStatus);
        e->mResponseURL = mResponseURL;
        return e;
    }
    std::string toString() const override { return formatToString(className(), "status=" + std::to_string(mStatus)); }

private:
    int32_t mStatus;
    std::string mResponseURL;
};

}  // namespace runtime
