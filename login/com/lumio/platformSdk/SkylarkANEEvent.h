#pragma once
// The status codes of the operator SDK's four results, as the channel bridge's
// status events carry them.
namespace com::lumio::platformSdk {

class SkylarkANEEvent {
public:
    SkylarkANEEvent() = delete;
    static constexpr const char* LOGIN_RESULT = "kSKPlatformLoginResultNotification";
    static constexpr const char* LOGOUT_RESULT = "kSKPlatformLogoutResultNotification";
    static constexpr const char* PAY_RESULT = "kSKPlatformPaymentResultNotification";
    static constexpr const char* RECHARGE_RESULT = "kSKPlatformRechargeResultNotification";
};

}  // namespace com::lumio::platformSdk
