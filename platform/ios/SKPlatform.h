#pragma once
// The channel operator's account and payment SDK as the device offers it: one
// shared platform object (defaultSKPlatform) whose results arrive later as
// notifications on the default notification centre, possibly from another
// thread. Only the channel bridge's native side calls it. Without an installed
// implementation the shared object is the local stand-in (LocalSKPlatform)
// configured from the settings.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ios {

// The names the SDK posts its notifications under.
inline constexpr const char* kSKPlatformLoginResultNotification = "kSKPlatformLoginResultNotification";
inline constexpr const char* kSKPlatformRigisterNotification = "kSKPlatformRigisterNotification";
inline constexpr const char* kSKPlatformLogoutResultNotification = "kSKPlatformLogoutResultNotification";
inline constexpr const char* kSKPlatformPaymentResultNotification = "kSKPlatformPaymentResultNotification";
inline constexpr const char* kSKPlatformRechargeResultNotification = "kSKPlatformRechargeResultNotification";
inline constexpr const char* kSKPlatformOpenNotification = "kSKPlatformOpenNotification";
inline constexpr const char* kSKPlatformCloseNotification = "kSKPlatformCloseNotification";

// The logged-in member as the SDK reports it.
struct UserInfomation {
    std::string mid;
    std::string userName;
    std::string nickName;
    std::string token;
    int isBandNum = 0;
};

// What an SDK operation raises when it fails inside the SDK; what() is its reason.
class SKException : public std::runtime_error {
public:
    explicit SKException(const std::string& reason) : std::runtime_error(reason) {}
};

class SKPlatform {
public:
    // Screen orientation masks of setSKScreenOrientation.
    static constexpr int ORIENTATION_PORTRAIT = 2;

    virtual ~SKPlatform() = default;

    static SKPlatform& defaultSKPlatform();
    // Installs the shared object (null: the stand-in from the settings again); returns the previous one.
    static std::shared_ptr<SKPlatform> setDefaultSKPlatform(std::shared_ptr<SKPlatform> platform);

    virtual void setAppId(const std::string& appId) = 0;
    virtual void setAppKey(const std::string& appKey) = 0;
    virtual void setMerchantId(const std::string& merchantId) = 0;
    virtual void setServerId(const std::string& serverId) = 0;
    virtual void setAppScheme(const std::string& scheme) = 0;
    virtual void setSKScreenOrientation(int mask) = 0;

    // Shows the login; its end is announced by kSKPlatformLoginResultNotification.
    virtual void SKLogin() = 0;
    virtual void SKLogout() = 0;
    virtual bool SKCheckLoginStatus() = 0;
    // Nothing while no member is logged in.
    virtual std::optional<std::string> currentMemberId() = 0;
    virtual std::optional<std::string> currentToken() = 0;
    virtual std::optional<UserInfomation> SKReadMemberInfo() = 0;
    virtual void appearSKMemberCenter() = 0;
    // The SDK takes the amount in single precision.
    virtual void SKPayment(float amount, const std::string& productName, const std::string& extInfo) = 0;
    virtual void SKpaymentForSKWallet(const std::string& message) = 0;
};

}  // namespace ios
