#pragma once
// The native half of the channel bridge: the extension registered under
// "com.lumio.platformSdk.SkylarkANE". Its eleven functions forward the script
// side's calls to the operator SDK's shared object, and its listener turns the
// SDK's result notifications into status events of the calling context. It
// keeps no state of its own but that listener: every answer is read from the
// SDK at the moment of the call. Device log lines go to the runtime's trace
// output; none of them carries a set-up value, token or member field.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/external/ExtensionContext.h"

namespace ios {
struct Notification;
class NotificationCenter;
}  // namespace ios

namespace native {

inline constexpr const char* EXTENSION_ID = "com.lumio.platformSdk.SkylarkANE";
// Code of the status event raised when an SDK call fails; its level is the reason.
inline constexpr const char* IOS_ERROR_CODE = "iosError";
// Result code of making the Boolean of "isSupported" (the runtime's "ok").
inline constexpr int RESULT_OK = 0;

// Receives the SDK's notifications and raises one status event per result.
class SDKListener : public std::enable_shared_from_this<SDKListener> {
public:
    static constexpr const char* LEVEL_LOGIN = "login";
    static constexpr const char* LEVEL_LOGOUT = "logout";
    static constexpr const char* LEVEL_PAY = "pay";
    static constexpr const char* LEVEL_RECHARGE = "recharge";

    void setContext(std::shared_ptr<runtime::ExtensionStatusChannel> context) { g_ctx = std::move(context); }
    // Observes the seven notifications on `center`, for any sender; stopObserving takes all back.
    void observe(ios::NotificationCenter& center);
    void stopObserving(ios::NotificationCenter& center);

    void dealSKPlatformLoginResultNotify(const ios::Notification& notification);
    void dealSKPlatformRigisterNotify(const ios::Notification& notification);
    void dealSKPlatformLogoutResultNotify(const ios::Notification& notification);
    void dealSKPlatformPaymentResultNotify(const ios::Notification& notification);
    void dealSKPlatformRechargeResultNotify(const ios::Notification& notification);
    void dealSKPlatformOpenNotify(const ios::Notification& notification);
    void dealSKPlatformCloseNotify(const ios::Notification& notification);

private:
    void raise(const char* code, const char* level);
    std::shared_ptr<runtime::ExtensionStatusChannel> g_ctx;
};

// Registers the extension with the runtime (the start-up does this once).
void registerSkylarkANE();
// Unregisters it and drops the listener of the latest set-up (tests).
void resetSkylarkANE();

// Entry points handed to the runtime.
runtime::NativeExtensions::ContextHandlers SkylarkANEExtInitializer();
void SkylarkANEExtFinalizer();
std::vector<runtime::ExtensionFunction> ContextInitializer(const std::string& contextType);
void ContextFinalizer(runtime::ExtensionContext& context);

// The functions of the table.
runtime::Value isSupported(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value initSDK(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value login(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value logout(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value checkLoginStatus(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value getCurMemberID(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value getTokenId(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value readMemberInfo(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value enterMemberCenter(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value pay(runtime::ExtensionContext& context, const runtime::Array& args);
runtime::Value recharge(runtime::ExtensionContext& context, const runtime::Array& args);

}  // namespace native
