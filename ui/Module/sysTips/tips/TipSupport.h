#pragma once
// Small helpers the tips share.
#include <string>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace Module::sysTips::tips {

// A touch of the event has ended on (or over) the target.
bool touchEnded(engine::events::Event* event, const engine::display::DisplayObject* target);
// Traced and written to the error log.
void tipError(const std::string& line);

}  // namespace Module::sysTips::tips
