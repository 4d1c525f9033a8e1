/*
 * Hands failure texts to the stored log function, if there is one.
 */
#include "login/GameBase/platform/SDKBase.h"

namespace GameBase::platform {

void SDKBase::baseLog(const std::string& message) {
    if (_logFun) _logFun(message);
}

}  // namespace GameBase::platform
