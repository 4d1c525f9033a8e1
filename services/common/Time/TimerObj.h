#pragma once
// One interval timer of the timer service.
#include "platform/runtime/lang/Value.h"

namespace common::Time {

struct TimerObj {
    double Interval = 0;      // milliseconds between firings
    double Passed = 0;        // milliseconds gathered since added or last fired
    runtime::Value Param;     // handed to the callback when truthy
};

}  // namespace common::Time
