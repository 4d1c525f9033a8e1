/*
 * Passes the game's channel requests to one owned adapter and builds asset paths from system and
 * channel. createSDK has to run first, since each request goes through adapter(), which throws
 * while there is none. Guarded calls turn that error into a log text, while unguarded ones let it
 * reach the caller.
 */
#include "login/GameBase/platform/PlatformSDK.h"

#include "core/Config/ConfigManager.h"
#include "login/GameBase/platform/PlatformName.h"
#include "login/GameBase/platform/sdk/QuokkaSDK.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::platform {

namespace {


}  // namespace

void PlatformSDK::createSDK() {
    // A second call keeps the existing adapter and its listeners.
    if (!_virtualSDK) _virtualSDK = std::make_unique<sdk::QuokkaSDK>();
}

// Call this after createSDK: set earlier, the function serves only the facade's own texts and the
// adapter stays without one.
void PlatformSDK::setLogFunc(IPlatformSDK::LogFun f) {
    // Copied before the move below, which leaves f unusable.
    _logFun = f;
    if (_virtualSDK) _virtualSDK->setLogFunc(std::move(f));
}

IPlatformSDK& PlatformSDK::adapter() {
    if (!_virtualSDK)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    return *_virtualSDK;
}

// adapter() is called inside the try, so a missing adapter is logged as well. The text repeats the
// message: an exception saying "boom" gives "boom", a line break, then "Error: boom". The caller
// is not told of the failure.
template <class F>
void PlatformSDK::guarded(F&& call) {
    try {
        call(adapter());
    } catch (const runtime::Error& e) {
        baseLog(std::string(e.what()) + "\n" + e.name() + ": " + e.what());
    } catch (const std::exception& e) {
        baseLog(std::string(e.what()) + "\nError: " + e.what());
    }
}

void PlatformSDK::initSDK() {
    guarded([](IPlatformSDK& a) { a.initSDK(); });
}

void PlatformSDK::updateVersion() {
    guarded([](IPlatformSDK& a) { a.updateVersion(); });
}

void PlatformSDK::login() {
    guarded([](IPlatformSDK& a) { a.login(); });
}

void PlatformSDK::logout() {
    guarded([](IPlatformSDK& a) { a.logout(); });
}

void PlatformSDK::pay(const std::string& name, double amount, const runtime::Array& extra) {
    // Wraps the further arguments in an outer list. With extra = ["p1"] the adapter receives
    // [["p1"]] and reads "p1" from the inner list.
    guarded([&](IPlatformSDK& a) { a.pay(name, amount, runtime::Array{runtime::Value::array(extra)}); });
}

runtime::Value PlatformSDK::spicialCall(const runtime::Array& args) {
    runtime::Value result;
    // Assigned only when the call returns, so a raised error leaves the result undefined.
    guarded([&](IPlatformSDK& a) { result = a.spicialCall(args); });
    return result;
}

bool PlatformSDK::showExitAlert() { return adapter().showExitAlert(); }

void PlatformSDK::onAppActive() { adapter().onAppActive(); }

void PlatformSDK::onAppDeActive() { adapter().onAppDeActive(); }

void PlatformSDK::addSDKEvent(const std::string& type, const runtime::Listener& listener) {
    adapter().addEventListener(type, listener);
}

std::string PlatformSDK::getOSName() {
    using Config::ConfigManager;
    switch (ConfigManager::OSType) {
        case ConfigManager::OS_ANDROID: return "ANDROID";
        case ConfigManager::OS_IOS: return "IOS";
        case ConfigManager::OS_OTHER:
        // OS_OTHER falls through and shares the Windows assets.
        case ConfigManager::OS_WINDOWS: return "WIN";
        default: return "";
    }
}

std::string PlatformSDK::getOs_PlatformPath(int32_t code) {
    // Code 7 on Windows gives "OSAssets/WIN/quokka/".
    return "OSAssets/" + getOSName() + "/" + PlatformName::getPlatformName(code) + "/";
}

std::string PlatformSDK::toOSAssetsFilePath(const std::string& path, bool useDefault) {
    // The path is appended as it stands: "a.png" with useDefault on Android gives
    // "OSAssets/ANDROID/common/a.png".
    return getOs_PlatformPath(useDefault ? PlatformName::DEFAULT_PC_DEBUGGER : PLATFORM_NAME) + path;
}

}  // namespace GameBase::platform
