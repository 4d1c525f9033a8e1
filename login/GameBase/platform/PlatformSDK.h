#pragma once
// The one way into the channel operator's SDK: owns this build's channel adapter
// and forwards every request to it. Set-up, update check, login, logout, pay and
// special calls are guarded: whatever they raise becomes one line through the
// log function. The exit-panel query and the foreground and background notices
// are passed on unguarded. Also composes the per-system, per-channel asset paths.
#include <cstdint>
#include <memory>
#include <string>

#include "login/GameBase/platform/IPlatformSDK.h"
#include "login/GameBase/platform/SDKBase.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::platform {

class PlatformSDK : public SDKBase {
    VELMORA_SINGLETON(PlatformSDK, Ref, getInstance, Process)
public:
    // Ending only drops it.
    void endSingleton() {}
    static constexpr const char* PLATFORM_UPDATE_CHECK_COMPLETE = "PLATFORM_UPDATE_CHECK_COMPLETE";
    static constexpr const char* PLATFORM_LOG = "PLATFORM_LOG";
    // This build's channel code.
    static inline int32_t PLATFORM_NAME = 7;

    std::string className() const override { return "PlatformSDK"; }

    // Creates this build's adapter once; the log function is not passed on.
    void createSDK();
    IPlatformSDK* virtualSDK() const { return _virtualSDK.get(); }
    void setLogFunc(IPlatformSDK::LogFun f);

    void initSDK();
    void updateVersion();
    void login();
    void logout();
    // The adapter gets name, amount and the further arguments as one list.
    void pay(const std::string& name, double amount, const runtime::Array& extra = {});
    // Undefined when the call failed.
    runtime::Value spicialCall(const runtime::Array& args);
    runtime::Value spicialCall(const std::string& name) { return spicialCall(runtime::Array{runtime::Value(name)}); }
    bool showExitAlert();
    void onAppActive();
    void onAppDeActive();
    void addSDKEvent(const std::string& type, const runtime::Listener& listener);

    static std::string getOSName();
    static std::string getOs_PlatformPath(int32_t code);
    static std::string toOSAssetsFilePath(const std::string& path, bool useDefault);

private:
    template <class F>
    void guarded(F&& call);
    IPlatformSDK& adapter();

    std::unique_ptr<IPlatformSDK> _virtualSDK;
};

}  // namespace GameBase::platform
