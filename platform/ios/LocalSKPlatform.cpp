/*
 * Answers SDK calls from in-memory state. Every operation apart from the set-up setters first lets
 * a scripted failure throw, then updates or reads that state; login, logout, payment and recharge
 * end by sending their result through post(). The queries read mLoggedIn, which only SKLogin() and
 * SKLogout() change. post() notifies either within the call or from a worker thread, and joins the
 * previous worker before it starts another.
 */
#include "platform/ios/LocalSKPlatform.h"

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/Settings.h"

namespace ios {

LocalSKPlatform::LocalSKPlatform(UserInfomation member, NotificationCenter& center)
    : mMember(std::move(member)), mCenter(center) {}

// Destroying a std::thread that is still joinable terminates the program, so the workers are
// joined before mWorkers goes away. The notification centre is held by reference and must outlive
// them.
LocalSKPlatform::~LocalSKPlatform() { waitForDeliveries(); }

// A login setting other than "cancel" or "fail", or a delivery setting other than "worker", leaves
// the defaults Success and Caller in place.
std::shared_ptr<LocalSKPlatform> LocalSKPlatform::fromSettings(NotificationCenter& center) {
    using runtime::Settings;
    UserInfomation member;
    member.mid = Settings::get(MEMBER_ID_SETTING);
    member.userName = Settings::get(USER_NAME_SETTING);
    member.nickName = Settings::get(NICK_NAME_SETTING);
    member.token = Settings::get(TOKEN_SETTING);
    member.isBandNum = runtime::toInt32(runtime::stringToNumber(Settings::get(BOUND_NUMBER_SETTING, "0")));
    auto platform = std::make_shared<LocalSKPlatform>(std::move(member), center);
    std::string login = Settings::get(LOGIN_SETTING);
    if (login == "cancel") platform->setLoginOutcome(LoginOutcome::Cancel);
    if (login == "fail") platform->setLoginOutcome(LoginOutcome::Fail);
    if (Settings::get(DELIVERY_SETTING) == "worker") platform->setDelivery(Delivery::Worker);
    return platform;
}

// One reason is kept per operation: a second script set before the operation is called replaces
// the first.
void LocalSKPlatform::failNext(Operation operation, std::string reason) { mFailures[operation] = std::move(reason); }

void LocalSKPlatform::waitForDeliveries() {
    for (std::thread& worker : mWorkers)
        if (worker.joinable()) worker.join();
    mWorkers.clear();
}

void LocalSKPlatform::failIfScripted(Operation operation) {
    auto it = mFailures.find(operation);
    if (it == mFailures.end()) return;
    // The text is moved out before erase() destroys it, and the entry is gone before the throw, so
    // the following call runs normally.
    std::string reason = std::move(it->second);
    mFailures.erase(it);
    throw SKException(reason);
}

void LocalSKPlatform::post(std::vector<std::string> names, const std::string& result) {
    if (mDelivery == Delivery::Caller) {
        for (const std::string& name : names)
            mCenter.postNotification(name, runtime::Value::object({{RESULT_KEY, result}}));
        return;
    }
    waitForDeliveries();  // earlier workers are done or about to be; keeps their order
    NotificationCenter* center = &mCenter;
    // Outside work of the main loop until what the notifications posted there has run,
    // as a file read is: a run on a counted clock waits for it between two frames.
    runtime::EventLoop& loop = runtime::EventLoop::instance();
    const uint64_t generation = loop.backgroundStarted();
    // Names and result are captured by value because the thread can outlive this call and its
    // arguments.
    mWorkers.emplace_back([center, names = std::move(names), result, &loop, generation] {
        for (const std::string& name : names)
            center->postNotification(name, runtime::Value::object({{RESULT_KEY, result}}));
        loop.post([&loop, generation] { loop.backgroundFinished(generation); });
    });
}

// Calling a setter again overwrites its value but appends its name once more, so the order list
// can hold duplicates.
void LocalSKPlatform::setAppId(const std::string& appId) {
    mSetUp.appId = appId;
    mSetUp.order.push_back("setAppId");
}

void LocalSKPlatform::setAppKey(const std::string& appKey) {
    mSetUp.appKey = appKey;
    mSetUp.order.push_back("setAppKey");
}

void LocalSKPlatform::setMerchantId(const std::string& merchantId) {
    mSetUp.merchantId = merchantId;
    mSetUp.order.push_back("setMerchantId");
}

void LocalSKPlatform::setServerId(const std::string& serverId) {
    mSetUp.serverId = serverId;
    mSetUp.order.push_back("setServerId");
}

void LocalSKPlatform::setAppScheme(const std::string& scheme) {
    mSetUp.scheme = scheme;
    mSetUp.order.push_back("setAppScheme");
}

void LocalSKPlatform::setSKScreenOrientation(int mask) {
    mSetUp.orientation = mask;
    mSetUp.order.push_back("setSKScreenOrientation");
}

void LocalSKPlatform::SKLogin() {
    // Throws before the counter moves: loginCount() leaves out scripted exceptions but includes
    // cancelled and failed logins.
    failIfScripted(Operation::Login);
    ++mLogins;
    const char* result = "success";
    switch (mLoginOutcome) {
        case LoginOutcome::Success: mLoggedIn = mMember; break;
        case LoginOutcome::Cancel:
            result = "cancel";  // whoever was logged in stays so
            break;
        case LoginOutcome::Fail:
            // Unlike a cancel, a failure also ends an earlier login: Success followed by Fail
            // leaves SKCheckLoginStatus() false.
            mLoggedIn.reset();
            result = "fail";
            break;
    }
    // The SDK's login screen opens, reports and closes.
    post({kSKPlatformOpenNotification, kSKPlatformLoginResultNotification, kSKPlatformCloseNotification}, result);
}

void LocalSKPlatform::SKLogout() {
    failIfScripted(Operation::Logout);
    // Cleared before posting, so an observer of the logout already finds no member. Logging out
    // with nobody logged in still reports success.
    mLoggedIn.reset();
    post({kSKPlatformLogoutResultNotification}, "success");
}

bool LocalSKPlatform::SKCheckLoginStatus() {
    failIfScripted(Operation::CheckLoginStatus);
    return mLoggedIn.has_value();
}

std::optional<std::string> LocalSKPlatform::currentMemberId() {
    failIfScripted(Operation::CurrentMemberId);
    if (!mLoggedIn) return std::nullopt;
    return mLoggedIn->mid;
}

std::optional<std::string> LocalSKPlatform::currentToken() {
    failIfScripted(Operation::CurrentToken);
    if (!mLoggedIn) return std::nullopt;
    return mLoggedIn->token;
}

std::optional<UserInfomation> LocalSKPlatform::SKReadMemberInfo() {
    failIfScripted(Operation::ReadMemberInfo);
    return mLoggedIn;
}

void LocalSKPlatform::appearSKMemberCenter() {
    failIfScripted(Operation::MemberCenter);
    ++mMemberCenterOpenings;
}

void LocalSKPlatform::SKPayment(float amount, const std::string& productName, const std::string& extInfo) {
    failIfScripted(Operation::Payment);
    // Recorded before posting, so an observer of the result already finds this payment in
    // payments().
    mPayments.push_back(Payment{amount, productName, extInfo});
    post({kSKPlatformPaymentResultNotification}, "success");
}

void LocalSKPlatform::SKpaymentForSKWallet(const std::string& message) {
    failIfScripted(Operation::WalletRecharge);
    mRecharges.push_back(message);
    post({kSKPlatformRechargeResultNotification}, "success");
}

}  // namespace ios
