/*
 * Connects the script side's named calls to the SDK's shared object and carries SDK notifications
 * back as status events. Registration gives the runtime two entry points; the first returns the
 * context handlers, and ContextInitializer then supplies the function table. initSDK must run
 * before any result can be reported, because it creates the listener, gives it the context's
 * status channel and observes the notification centre. Login, logout, pay and recharge return no
 * outcome: that comes through SDKListener::raise. Arguments that do not fit are refused with a log
 * line, while exceptions caught in pay and readMemberInfo become an iosError event.
 */
#include "login/native/SkylarkANEExtension.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "platform/ios/NotificationCenter.h"
#include "platform/ios/SKPlatform.h"
#include "platform/runtime/lang/Trace.h"

namespace native {
namespace {

// The listener of the latest set-up; it lives for the process.
std::shared_ptr<SDKListener> TheSDKListener;

void deviceLog(const std::string& line) { runtime::trace(line); }

ios::SKPlatform& sdk() { return ios::SKPlatform::defaultSKPlatform(); }

// Gives no value both for a missing argument and for one that is not a string, so callers refuse
// the two cases alike. An empty string is a value and passes.
std::optional<std::string> stringArgument(const runtime::Array& args, size_t index) {
    if (index >= args.size()) return std::nullopt;
    const std::string* text = args[index].getString();
    if (!text) return std::nullopt;
    return *text;
}

// The type is tested before toNumber, so an argument of another type is refused instead of being
// converted to some number.
std::optional<double> numberArgument(const runtime::Array& args, size_t index) {
    if (index >= args.size() || !args[index].isNumeric()) return std::nullopt;
    return args[index].toNumber();
}

// A call whose arguments do not fit reaches no SDK operation.
void refuse(const char* function, size_t index, const char* expected) {
    // Indexes count from 0 in the code and from 1 in the log: index 2 is reported as "argument 3".
    deviceLog(std::string(function) + ": argument " + std::to_string(index + 1) + " is missing or not " + expected +
              "; nothing done");
}

}  // namespace

// The listener must already be owned by a shared_ptr, since shared_from_this throws otherwise.
// Each of the seven registrations captures its own reference, which keeps the listener alive while
// the centre can still call it.
void SDKListener::observe(ios::NotificationCenter& center) {
    using Handler = void (SDKListener::*)(const ios::Notification&);
    const std::pair<const char*, Handler> handlers[] = {
        {ios::kSKPlatformLoginResultNotification, &SDKListener::dealSKPlatformLoginResultNotify},
        {ios::kSKPlatformRigisterNotification, &SDKListener::dealSKPlatformRigisterNotify},
        {ios::kSKPlatformLogoutResultNotification, &SDKListener::dealSKPlatformLogoutResultNotify},
        {ios::kSKPlatformPaymentResultNotification, &SDKListener::dealSKPlatformPaymentResultNotify},
        {ios::kSKPlatformRechargeResultNotification, &SDKListener::dealSKPlatformRechargeResultNotify},
        {ios::kSKPlatformOpenNotification, &SDKListener::dealSKPlatformOpenNotify},
        {ios::kSKPlatformCloseNotification, &SDKListener::dealSKPlatformCloseNotify},
    };
    for (const auto& [name, handler] : handlers) {
        // The centre holds the listener; removal releases it.
        // A structured binding is captured by copy under a name of its own (clang).
        center.addObserver(this, name, [self = shared_from_this(), method = handler](const ios::Notification& n) {
            ((*self).*method)(n);
        });
    }
}

// Removes by observer address, so one call ends all registrations made in observe. The caller
// needs a reference of its own, as TheSDKListener is here, because the removal releases those held
// by the centre.
void SDKListener::stopObserving(ios::NotificationCenter& center) { center.removeObserver(this); }

// Handlers run on the SDK's thread: they only queue an event on the held context.
void SDKListener::raise(const char* code, const char* level) {
    // Without a status channel the result is dropped; initSDK therefore sets the channel before it
    // starts observing.
    if (g_ctx) g_ctx->dispatchStatusEventAsync(code, level);
}

void SDKListener::dealSKPlatformLoginResultNotify(const ios::Notification&) {
    raise(ios::kSKPlatformLoginResultNotification, LEVEL_LOGIN);
}
// Observed but deliberately silent towards the script side, like the open and close handlers
// below: only the login, logout, payment and recharge results raise an event.
void SDKListener::dealSKPlatformRigisterNotify(const ios::Notification&) {}
void SDKListener::dealSKPlatformLogoutResultNotify(const ios::Notification&) {
    raise(ios::kSKPlatformLogoutResultNotification, LEVEL_LOGOUT);
}
void SDKListener::dealSKPlatformPaymentResultNotify(const ios::Notification&) {
    raise(ios::kSKPlatformPaymentResultNotification, LEVEL_PAY);
}
void SDKListener::dealSKPlatformRechargeResultNotify(const ios::Notification&) {
    raise(ios::kSKPlatformRechargeResultNotification, LEVEL_RECHARGE);
}
void SDKListener::dealSKPlatformOpenNotify(const ios::Notification&) {}
void SDKListener::dealSKPlatformCloseNotify(const ios::Notification&) {}

void registerSkylarkANE() {
    runtime::NativeExtensions::registerExtension(EXTENSION_ID, SkylarkANEExtInitializer, SkylarkANEExtFinalizer);
}

void resetSkylarkANE() {
    runtime::NativeExtensions::unregisterExtension(EXTENSION_ID);
    // Dropping the pointer alone would not end the listener, because the centre's registrations
    // hold it too; they have to be removed first.
    if (TheSDKListener) TheSDKListener->stopObserving(ios::NotificationCenter::defaultCenter());
    TheSDKListener.reset();
}

runtime::NativeExtensions::ContextHandlers SkylarkANEExtInitializer() {
    deviceLog("Entering SkylarkANEExtInitializer()");
    runtime::NativeExtensions::ContextHandlers handlers{ContextInitializer, ContextFinalizer};
    deviceLog("Exiting SkylarkANEExtInitializer()");
    return handlers;
}

void SkylarkANEExtFinalizer() {
    deviceLog("Entering SkylarkANEExtFinalizer()");
    deviceLog("Exiting SkylarkANEExtFinalizer()");
}

// The context type is ignored, so every context gets the same table. The quoted names are what the
// script side calls by, so renaming one here breaks its caller even though the C++ still builds.
std::vector<runtime::ExtensionFunction> ContextInitializer(const std::string&) {
    deviceLog("Entering ContextInitializer()");
    std::vector<runtime::ExtensionFunction> table = {
        {"isSupported", isSupported},
        {"initSDK", initSDK},
        {"login", login},
        {"logout", logout},
        {"checkLoginStatus", checkLoginStatus},
        {"getCurMemberID", getCurMemberID},
        {"getTokenId", getTokenId},
        {"readMemberInfo", readMemberInfo},
        {"enterMemberCenter", enterMemberCenter},
        {"pay", pay},
        {"recharge", recharge},
    };
    deviceLog("Exiting ContextInitializer()");
    return table;
}

// The listener stays registered: it outlives the context.
void ContextFinalizer(runtime::ExtensionContext&) {
    deviceLog("Entering ContextFinalizer()");
    deviceLog("Exiting ContextFinalizer()");
}

runtime::Value isSupported(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering IsSupported()");
    runtime::Value result(true);
    // The logged 0 is the result code, not the returned Boolean, which is true.
    deviceLog("Result = " + std::to_string(RESULT_OK));
    deviceLog("Exiting IsSupported()");
    return result;
}

runtime::Value initSDK(runtime::ExtensionContext& context, const runtime::Array& args) {
    deviceLog("Entering initSKSDK()");
    // All five strings are checked before anything is changed. If the third is missing, the call
    // ends with the earlier listener and SDK settings still in place.
    std::string values[5];
    for (size_t i = 0; i < 5; ++i) {
        auto text = stringArgument(args, i);
        if (!text) {
            refuse("initSDK", i, "a string");
            deviceLog("Exiting initSKSDK()");
            return {};
        }
        values[i] = std::move(*text);
    }
    // A set-up made again (a retried version check) replaces the listener, so
    // each notification still gives one status event.
    auto& center = ios::NotificationCenter::defaultCenter();
    // The old listener is taken off the centre while TheSDKListener still points to it; after the
    // assignment below it could no longer be reached, and both would report each result.
    if (TheSDKListener) TheSDKListener->stopObserving(center);
    TheSDKListener = std::make_shared<SDKListener>();
    TheSDKListener->setContext(context.statusChannel());

    // The positions follow SkylarkANE::initSdk: app id, app key, merchant id, server id, scheme.
    // Orientation is not an argument and is fixed to portrait.
    ios::SKPlatform& platform = sdk();
    platform.setAppId(values[0]);
    platform.setAppKey(values[1]);
    platform.setMerchantId(values[2]);
    platform.setServerId(values[3]);
    platform.setSKScreenOrientation(ios::SKPlatform::ORIENTATION_PORTRAIT);
    platform.setAppScheme(values[4]);

    // Observing starts last, when the channel and all settings are in place, so a notification
    // posted during the set-up raises no event.
    TheSDKListener->observe(center);
    deviceLog("Exiting initSKSDK()");
    return {};
}

// The return value says nothing about success. The outcome reaches the script side as the login
// result event, after which it reads the member back.
runtime::Value login(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering login()");
    sdk().SKLogin();
    deviceLog("Exiting login()");
    return {};
}

runtime::Value logout(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering logout()");
    sdk().SKLogout();
    deviceLog("Exiting logout()");
    return {};
}

runtime::Value checkLoginStatus(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering checkLoginStatus()");
    runtime::Value result(sdk().SKCheckLoginStatus());
    deviceLog("Exiting checkLoginStatus()");
    return result;
}

// No member logged in gives no value, which the script side reads as null.
runtime::Value getCurMemberID(runtime::ExtensionContext&, const runtime::Array&) {
    // The trace calls this function getMid, the script side's name for it, and getTokenId likewise
    // appears as getTokenid.
    deviceLog("Entering getMid()");
    runtime::Value result;
    if (auto mid = sdk().currentMemberId()) result = runtime::Value(*mid);
    deviceLog("Exiting getMid()");
    return result;
}

runtime::Value getTokenId(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering getTokenid()");
    runtime::Value result;
    if (auto token = sdk().currentToken()) result = runtime::Value(*token);
    deviceLog("Exiting getTokenid()");
    return result;
}

// Builds the record field by field from one SDK read. No member info gives no value, without an
// event; an exception also gives no value but raises iosError with its text as the level.
runtime::Value readMemberInfo(runtime::ExtensionContext& context, const runtime::Array&) {
    runtime::Value result;
    try {
        if (auto info = sdk().SKReadMemberInfo()) {
            result = runtime::Value::object();
            result.set("mid", info->mid);
            result.set("userName", info->userName);
            result.set("nickName", info->nickName);
            result.set("token", info->token);
            result.set("isBandNum", static_cast<int32_t>(info->isBandNum));
        }
    } catch (const std::exception& e) {
        context.statusChannel()->dispatchStatusEventAsync(IOS_ERROR_CODE, e.what());
        // Discards a record that was only partly filled when the exception came, so the caller
        // gets all five fields or nothing.
        result = {};
    }
    deviceLog("Exiting getUserInfo()");
    return result;
}

runtime::Value enterMemberCenter(runtime::ExtensionContext&, const runtime::Array&) {
    deviceLog("Entering enterMemberCenter()");
    sdk().appearSKMemberCenter();
    return {};
}

// The SDK takes single precision: whole amounts up to 2^24 pass exactly,
// fractions such as 0.1 arrive as the nearest float.
runtime::Value pay(runtime::ExtensionContext& context, const runtime::Array& args) {
    deviceLog("Entering pay()");
    auto money = numberArgument(args, 0);
    if (!money) {
        refuse("pay", 0, "a number");
        return {};
    }
    // Written as a negated comparison so that NaN is refused too, since any comparison with NaN is
    // false. Infinity and amounts such as 1e39, above the float maximum of about 3.4e38, stop here
    // as well, before a cast whose result would be undefined.
    if (!(std::fabs(*money) <= std::numeric_limits<float>::max())) {
        deviceLog("pay: the amount does not fit in single precision; nothing done");
        return {};
    }
    auto amount = static_cast<float>(*money);
    // Checks both texts before the SDK is called; the dereferences in the payment call below rely
    // on this, as getString gives null for other types.
    for (size_t i = 1; i < 3; ++i) {
        if (!stringArgument(args, i)) {
            refuse("pay", i, "a string");
            return {};
        }
    }
    try {
        sdk().SKPayment(amount, *args[1].getString(), *args[2].getString());
    } catch (const std::exception& e) {
        context.statusChannel()->dispatchStatusEventAsync(IOS_ERROR_CODE, e.what());
    }
    return {};
}

runtime::Value recharge(runtime::ExtensionContext&, const runtime::Array& args) {
    deviceLog("Entering recharge()");
    // Only a missing or non-string message is refused. The empty string, the default of
    // SkylarkANE::recharge, goes on to the SDK.
    auto message = stringArgument(args, 0);
    if (!message) {
        refuse("recharge", 0, "a string");
        return {};
    }
    sdk().SKpaymentForSKWallet(*message);
    return {};
}

}  // namespace native
