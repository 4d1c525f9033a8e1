#pragma once
// The game's side of the channel bridge: one process-wide object that opens the
// bridge extension's context, turns each operation into one call of a named
// native function and passes every status event of the context on to its own
// "status" listeners, unchanged. It keeps no account state and interprets no
// result: after a login result, listeners read the member back with getMid and
// getUserInfo.
#include <memory>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/lang/Nullable.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class ExtensionContext;
}

namespace com::lumio::platformSdk {

class SkylarkANE : public runtime::EventDispatcher {
    VELMORA_SINGLETON(SkylarkANE, Shared, instance, Process)
public:
    // resetInstance() disposes the extension context first.
    void endSingleton();
    static constexpr const char* EXTENSION_ID = "com.lumio.platformSdk.SkylarkANE";
    static constexpr const char* NOT_SUPPORTED = "service native extension is not supported on this platform.";

    // Throws as instance() does without the extension.
    SkylarkANE();
    ~SkylarkANE() override;

    void onStatus(runtime::StatusEvent* event);
    void initSdk(const std::string& appid, const std::string& appKey, const std::string& MerchantId,
                 const std::string& sevID, const std::string& scheme);
    void login();
    runtime::Nullable<std::string> getMid();
    runtime::Nullable<std::string> getTokenid();
    bool islogin();
    // The member record (mid, userName, nickName, token, isBandNum), or null.
    runtime::Value getUserInfo();
    void logout();
    void enterUserCenter();
    void pay(double money, const std::string& productName, const std::string& extInfo);
    void recharge(const std::string& msg = "");

    std::string className() const override { return "SkylarkANE"; }

private:
    std::shared_ptr<runtime::ExtensionContext> extContext;
    runtime::Subscriptions mSubs;
};

}  // namespace com::lumio::platformSdk
