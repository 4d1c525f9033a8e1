#pragma once
// The bus's event: a type and one free-form payload.
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace common::Events {

class ParamEvent : public runtime::Event {
public:
    ParamEvent(std::string type, runtime::Value param = runtime::Value::null(), bool bubbles = false,
               bool cancelable = false);

    std::string className() const override { return "ParamEvent"; }

    // The payload.
    runtime::Value param;
    const runtime::Value& data() const { return param; }

    // Same type and payload; bubbles and cancelable false whatever this event had.
    std::shared_ptr<ParamEvent> clone() const;
    // "[Type:t param:p bubles:false cancelble:false]"
    std::string toString() const;
};

}  // namespace common::Events
