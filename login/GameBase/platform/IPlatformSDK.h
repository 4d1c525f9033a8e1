#pragma once
// What the game asks of a channel SDK adapter. Arguments beyond the named ones
// travel as one runtime::Array, as the runtime's rest parameters do.
#include <functional>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::platform {

class IPlatformSDK {
public:
    using LogFun = std::function<void(const std::string&)>;

    virtual ~IPlatformSDK() = default;
    virtual void setLogFunc(LogFun f) = 0;
    virtual void initSDK() = 0;
    virtual void updateVersion() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(const std::string& name, double amount, const runtime::Array& extra) = 0;
    virtual runtime::Value spicialCall(const runtime::Array& args) = 0;
    virtual bool showExitAlert() = 0;
    virtual void onAppActive() = 0;
    virtual void onAppDeActive() = 0;
    virtual void addEventListener(const std::string& type, const runtime::Listener& listener) = 0;
};

}  // namespace GameBase::platform
