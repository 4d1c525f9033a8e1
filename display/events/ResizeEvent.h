#pragma once
#include "display/events/Event.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/geom/Point.h"

namespace engine::events {

// The new size travels as the event's data, a point (x width, y height).
class ResizeEvent : public Event {
public:
    static constexpr const char* RESIZE = "resize";
    ResizeEvent(std::string type, int32_t width, int32_t height, bool bubbles = false)
        : Event(std::move(type), bubbles, runtime::Value::box(runtime::Point(width, height))) {}
    int32_t width() const { return runtime::toInt32(size().x); }
    int32_t height() const { return runtime::toInt32(size().y); }
    std::string className() const override { return "ResizeEvent"; }

private:
    runtime::Point size() const {
        const runtime::Point* p = data().unbox<runtime::Point>();
        return p ? *p : runtime::Point();
    }
};

}  // namespace engine::events
