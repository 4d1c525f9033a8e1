/*
 * Passes the update screen's channel requests on to the PlatformSDK singleton and holds no state
 * of its own.
 */
#include "login/Answers/UpdateLoadingAnswers.h"

#include "login/GameBase/platform/PlatformSDK.h"

namespace velmora::answers {

using GameBase::platform::PlatformSDK;

void UpdateLoadingAnswers::createSDK() { PlatformSDK::getInstance().createSDK(); }

// The callback is moved on, so the parameter must not be used after this call.
void UpdateLoadingAnswers::setLogFunc(std::function<void(const std::string&)> log) {
    PlatformSDK::getInstance().setLogFunc(std::move(log));
}

void UpdateLoadingAnswers::spicialCall(const std::string& name) { (void)PlatformSDK::getInstance().spicialCall(name); }

void UpdateLoadingAnswers::updateVersion() { PlatformSDK::getInstance().updateVersion(); }

bool UpdateLoadingAnswers::showExitAlert() { return PlatformSDK::getInstance().showExitAlert(); }

}  // namespace velmora::answers
