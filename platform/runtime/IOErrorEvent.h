#pragma once
#include "platform/runtime/ErrorEvent.h"

namespace runtime {

class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* NETWORK_ERROR = "networkError";
    static constexpr const char* DISK_ERROR = "diskError";
    static constexpr const char* VERIFY_ERROR = "verifyError";

    IOErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "",
                 int32_t id = 0)
        : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), id) {}

    std::string className() const override { return "IOErrorEvent"; }
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<IOErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
    }
};

}  // namespace runtime
