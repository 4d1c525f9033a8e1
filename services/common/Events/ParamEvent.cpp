/*
 * Fills in the bus's event: construction, a copy and a printable text.
 */
#include "services/common/Events/ParamEvent.h"

namespace common::Events {

ParamEvent::ParamEvent(std::string type, runtime::Value p, bool bubbles, bool cancelable)
    : runtime::Event(std::move(type), bubbles, cancelable), param(std::move(p)) {}

// The flags are left out of the call, so the constructor's own defaults apply to the copy.
std::shared_ptr<ParamEvent> ParamEvent::clone() const { return std::make_shared<ParamEvent>(type(), param); }

std::string ParamEvent::toString() const {
    return "[Type:" + type() + " param:" + param.toString() + " bubles:" + (bubbles() ? "true" : "false") +
           " cancelble:" + (cancelable() ? "true" : "false") + "]";
}

}  // namespace common::Events
