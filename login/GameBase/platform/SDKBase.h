#pragma once
// Base of the channel facade: where its failure texts go.
#include <functional>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"

namespace GameBase::platform {

class SDKBase : public runtime::EventDispatcher {
public:
    std::string className() const override { return "SDKBase"; }
    // To the log function when one is set; dropped otherwise.
    virtual void baseLog(const std::string& message);

protected:
    std::function<void(const std::string&)> _logFun;
};

}  // namespace GameBase::platform
