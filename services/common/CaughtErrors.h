#pragma once
// Callbacks run by the shared services (timers, frame callbacks, render steps)
// catch what they throw, report it here and go on, so one failing feature never
// stops the frame loop. Reports go to the runtime's one handler of caught
// exceptions (runtime::setUncaughtHandler), else to the trace output.
#include <string_view>

namespace common {

// Reports the exception being handled (call it inside a catch block); `where`
// names the callback kind.
void reportCaughtError(std::string_view where);

}  // namespace common
