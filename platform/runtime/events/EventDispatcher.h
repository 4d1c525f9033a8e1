#pragma once
// runtime::EventDispatcher and the runtime's event classes.
#include "platform/runtime/events/RuntimeEvents.h"
