#pragma once
// Per-control data for a layout; announces its changes with "change". No layout
// exists in this client, so controls only store it and pass its changes on.
#include "display/events/EventDispatcher.h"

namespace textinput::core {

class ILayoutData : public engine::events::EventDispatcher {
protected:
    ILayoutData() = default;
};

}  // namespace textinput::core
