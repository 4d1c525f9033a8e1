#pragma once
// The socket classes raise the bus's event with one payload.
#include "services/common/Events/ParamEvent.h"

namespace Socket {
using ParamEvent = common::Events::ParamEvent;
}  // namespace Socket
