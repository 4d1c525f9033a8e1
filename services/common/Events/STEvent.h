#pragma once
// A plain event of the display engine's own event system, with a data value.
#include "display/events/Event.h"

namespace common::Events {

class STEvent : public engine::events::Event {
public:
    explicit STEvent(std::string type, bool bubbles = false, runtime::Value data = runtime::Value::null())
        : engine::events::Event(std::move(type), bubbles, std::move(data)) {}
    std::string className() const override { return "STEvent"; }
};

}  // namespace common::Events
