#pragma once
// Base of every feature's data manager.
#include "platform/runtime/events/EventDispatcher.h"

namespace MVCBase {

class MGManager : public runtime::EventDispatcher {
public:
    MGManager() = default;
    std::string className() const override { return "MGManager"; }
    virtual void dispose() {}
};

}  // namespace MVCBase
