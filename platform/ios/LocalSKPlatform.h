#pragma once
// The local stand-in of the channel operator's SDK: it records what it is asked
// (set-up values, payments, recharges, member centre) and answers as the SDK
// does, with its results as notifications on a notification centre. A login
// logs in the member the settings name, or is cancelled or fails as scripted;
// notifications are posted inside the call or from a worker thread. Any
// operation can be made to raise an SKException once. It never writes the
// set-up values, the token or the member to a log.
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ios/NotificationCenter.h"
#include "platform/ios/SKPlatform.h"

namespace ios {

class LocalSKPlatform : public SKPlatform {
public:
    // Settings read by fromSettings().
    static constexpr const char* MEMBER_ID_SETTING = "sdk.memberId";
    static constexpr const char* USER_NAME_SETTING = "sdk.userName";
    static constexpr const char* NICK_NAME_SETTING = "sdk.nickName";
    static constexpr const char* TOKEN_SETTING = "sdk.token";
    static constexpr const char* BOUND_NUMBER_SETTING = "sdk.boundNumber";
    static constexpr const char* LOGIN_SETTING = "sdk.login";        // "success", "cancel" or "fail"
    static constexpr const char* DELIVERY_SETTING = "sdk.delivery";  // "caller" or "worker"
    // The member of a notification's userInfo that tells how the operation ended.
    static constexpr const char* RESULT_KEY = "result";

    enum class LoginOutcome { Success, Cancel, Fail };
    enum class Delivery { Caller, Worker };
    enum class Operation {
        Login,
        Logout,
        CheckLoginStatus,
        CurrentMemberId,
        CurrentToken,
        ReadMemberInfo,
        MemberCenter,
        Payment,
        WalletRecharge
    };

    struct SetUp {
        std::string appId, appKey, merchantId, serverId, scheme;
        int orientation = 0;
        std::vector<std::string> order;  // setter names in the order called
    };
    struct Payment {
        float amount;
        std::string productName;
        std::string extInfo;
    };

    explicit LocalSKPlatform(UserInfomation member, NotificationCenter& center = NotificationCenter::defaultCenter());
    ~LocalSKPlatform() override;
    LocalSKPlatform(const LocalSKPlatform&) = delete;
    LocalSKPlatform& operator=(const LocalSKPlatform&) = delete;

    // The member, outcome and delivery the settings give.
    static std::shared_ptr<LocalSKPlatform> fromSettings(
        NotificationCenter& center = NotificationCenter::defaultCenter());

    void setLoginOutcome(LoginOutcome outcome) { mLoginOutcome = outcome; }
    void setDelivery(Delivery delivery) { mDelivery = delivery; }
    // The next call of `operation` raises SKException with `reason` instead of running.
    void failNext(Operation operation, std::string reason);
    // Waits until every notification posted from a worker thread has been posted.
    void waitForDeliveries();

    const SetUp& setUp() const { return mSetUp; }
    const std::vector<Payment>& payments() const { return mPayments; }
    const std::vector<std::string>& walletRecharges() const { return mRecharges; }
    int memberCenterOpenings() const { return mMemberCenterOpenings; }
    int loginCount() const { return mLogins; }

    void setAppId(const std::string& appId) override;
    void setAppKey(const std::string& appKey) override;
    void setMerchantId(const std::string& merchantId) override;
    void setServerId(const std::string& serverId) override;
    void setAppScheme(const std::string& scheme) override;
    void setSKScreenOrientation(int mask) override;

    void SKLogin() override;
    void SKLogout() override;
    bool SKCheckLoginStatus() override;
    std::optional<std::string> currentMemberId() override;
    std::optional<std::string> currentToken() override;
    std::optional<UserInfomation> SKReadMemberInfo() override;
    void appearSKMemberCenter() override;
    void SKPayment(float amount, const std::string& productName, const std::string& extInfo) override;
    void SKpaymentForSKWallet(const std::string& message) override;

private:
    void failIfScripted(Operation operation);
    // Posts the notifications in order, with `result` as their userInfo.
    void post(std::vector<std::string> names, const std::string& result);

    UserInfomation mMember;
    NotificationCenter& mCenter;
    LoginOutcome mLoginOutcome = LoginOutcome::Success;
    Delivery mDelivery = Delivery::Caller;
    std::optional<UserInfomation> mLoggedIn;
    std::map<Operation, std::string> mFailures;
    SetUp mSetUp;
    std::vector<Payment> mPayments;
    std::vector<std::string> mRecharges;
    int mMemberCenterOpenings = 0;
    int mLogins = 0;
    std::vector<std::thread> mWorkers;
};

}  // namespace ios
