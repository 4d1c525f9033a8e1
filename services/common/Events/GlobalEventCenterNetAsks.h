#pragma once
// What the life cycle asks of the connection: close it in the background, watch
// it again on return.
#include "services/common/Seams/Seam.h"

namespace common::Events {

struct GlobalEventCenterNetAsks {
    static constexpr const char* NAME = "GlobalEventCenterNetAsks";
    virtual ~GlobalEventCenterNetAsks() = default;

    virtual void socketClose() { Seams::unanswered(NAME, "socketClose"); }
    virtual void socketMonitor() { Seams::unanswered(NAME, "socketMonitor"); }
};

}  // namespace common::Events
