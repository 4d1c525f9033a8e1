#pragma once
// This build's channel adapter: turns the facade's requests into calls of the
// channel bridge (SkylarkANE) and the SDK's results, which arrive as the
// bridge's status events, into "platFormLoginSuccess" and "platFormLogout" on
// GameLoader's GlobalEventDispatcher. Keeps no login state beyond what makes
// each logout count once.
//
// A login result is a success only when the SDK gives back a member id, the
// member record and a non-empty token; anything else (a cancelled or failed
// login) is logged and raises nothing. A logout that the game asked for is
// announced at once; the SDK's own report of it then raises nothing more.
#include <memory>
#include <string>

#include "login/GameBase/platform/IPlatformSDK.h"
#include "platform/runtime/lang/Subscription.h"

namespace com::lumio::platformSdk {
class SkylarkANE;
}

namespace GameBase::platform::sdk {

class QuokkaSDK : public IPlatformSDK {
public:
    static constexpr const char* SERVER_ID = "1";
    static constexpr const char* SCHEME = "";
    static constexpr const char* SHOW_CENTER = "showCenter";
    static constexpr const char* RECHARGE = "recharge";

    ~QuokkaSDK() override;

    void setLogFunc(LogFun f) override { log = std::move(f); }
    void initSDK() override;
    void sdkStatusChange(runtime::StatusEvent* event);
    void updateVersion() override;
    void login() override;
    void logout() override;
    void pay(const std::string& name, double amount, const runtime::Array& extra) override;
    runtime::Value spicialCall(const runtime::Array& args) override;
    bool showExitAlert() override { return false; }
    void onAppActive() override {}
    void onAppDeActive() override {}
    void addEventListener(const std::string&, const runtime::Listener&) override {}

    // The login result record built from the bridge's member id and member
    // record, or null when they do not make a completed login.
    static runtime::Value loginRecord(const runtime::Value& mid, const runtime::Value& info);

    LogFun log;

private:
    void write(const std::string& line) const;
    void dispatch(const std::string& type, const runtime::Value& payload) const;

    std::weak_ptr<com::lumio::platformSdk::SkylarkANE> mListened;
    bool mLogoutAnnounced = false;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::platform::sdk
