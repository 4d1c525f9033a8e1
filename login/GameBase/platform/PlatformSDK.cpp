#include "login/GameBase/platform/PlatformSDK.h"

namespace GameBase::platform {

PlatformSDK& PlatformSDK::getInstance() {
    static PlatformSDK sdk;
    return sdk;
}

runtime::Value PlatformSDK::spicialCall(const std::string& name) {
    mCalls.push_back(name);
    return runtime::Value::null();
}

}  // namespace GameBase::platform
