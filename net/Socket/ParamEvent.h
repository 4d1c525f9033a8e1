#pragma once
// An event with one payload, as the socket classes raise "socket_error" and
// "socket_page_reach". Stands in for the common event with a parameter until the
// bus's event class can be raised on the runtime's dispatchers.
#include <string>

#include "platform/runtime/RuntimeEvents.h"
#include "platform/runtime/Value.h"

namespace Socket {

class ParamEvent : public runtime::Event {
public:
    explicit ParamEvent(std::string type, runtime::Value param = runtime::Value(), bool bubbles = false,
                        bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), param(std::move(param)) {}
    const runtime::Value& data() const { return param; }
    std::string className() const override { return "ParamEvent"; }

    runtime::Value param;
};

}  // namespace Socket
