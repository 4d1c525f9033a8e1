#pragma once
#include "display/events/Event.h"

namespace engine::events {

// The passed time (seconds) travels as the event's data.
class EnterFrameEvent : public Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    EnterFrameEvent(std::string type, double passedTime, bool bubbles = false)
        : Event(std::move(type), bubbles, runtime::Value(passedTime)) {}
    double passedTime() const { return data().toNumber(); }
    std::string className() const override { return "EnterFrameEvent"; }
};

}  // namespace engine::events
