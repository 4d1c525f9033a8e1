#pragma once
// Callbacks run by the shared services (timers, frame callbacks, render steps)
// catch what they throw, report it here and go on, so one failing feature never
// stops the frame loop. The game log installs itself as the sink at start-up;
// until then lines go to standard error.
#include <functional>
#include <string>
#include <string_view>

namespace common {

using CaughtErrorSink = std::function<void(const std::string& line)>;

// Installs the sink; an empty function restores standard error. Returns the previous sink.
CaughtErrorSink setCaughtErrorSink(CaughtErrorSink sink);

// Reports the exception being handled (call it inside a catch block); `where`
// names the callback kind.
void reportCaughtError(std::string_view where);

}  // namespace common
