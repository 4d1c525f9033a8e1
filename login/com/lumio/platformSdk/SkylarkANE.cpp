/*
 * Wraps the native extension of the channel SDK: each method forwards to a named call on one
 * extension context. Query methods check the type of the answer and give null or false when it
 * does not fit. Status events of the context are sent on as events of this object, so listeners
 * subscribe here and need not know the context.
 */
#include "login/com/lumio/platformSdk/SkylarkANE.h"

#include "platform/runtime/external/ExtensionContext.h"

namespace com::lumio::platformSdk {
namespace {

// Anything but a string, such as a missing answer, becomes null and is not converted to text.
runtime::Nullable<std::string> stringResult(const runtime::Value& v) {
    if (const std::string* text = v.getString()) return *text;
    return nullptr;
}

}  // namespace

// Disposes the native context explicitly when the singleton is ended; the pointer itself is kept.
void SkylarkANE::endSingleton() {
    if (extContext) extContext->dispose();
}

SkylarkANE::SkylarkANE() : extContext(runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {
    // Without a context construction fails, so instance users meet an error instead of an object
    // that does nothing.
    if (!extContext) throw runtime::Error(NOT_SUPPORTED, 0);
    mSubs += extContext->addEventListener(runtime::StatusEvent::STATUS, runtime::Listener(this, &SkylarkANE::onStatus));
}

SkylarkANE::~SkylarkANE() = default;

void SkylarkANE::onStatus(runtime::StatusEvent* event) {
    // A new event with the same type, code and level is dispatched, not the one received from the
    // context.
    runtime::StatusEvent again(event->type(), event->code(), event->level());
    dispatchEvent(again);
}

void SkylarkANE::initSdk(const std::string& appid, const std::string& appKey, const std::string& MerchantId,
                         const std::string& sevID, const std::string& scheme) {
    // The names of the native calls and the order of their arguments are a contract with the
    // extension; a changed spelling is not noticed by the compiler.
    if (extContext) extContext->call("initSDK", appid, appKey, MerchantId, sevID, scheme);
}

void SkylarkANE::login() {
    // Returns no outcome. The result arrives as a status event, after which getMid and getUserInfo
    // can be read.
    if (extContext) extContext->call("login");
}

runtime::Nullable<std::string> SkylarkANE::getMid() {
    if (!extContext) return nullptr;
    return stringResult(extContext->call("getCurMemberID"));
}

runtime::Nullable<std::string> SkylarkANE::getTokenid() {
    if (!extContext) return nullptr;
    return stringResult(extContext->call("getTokenId"));
}

bool SkylarkANE::islogin() {
    if (!extContext) return false;
    runtime::Value answer = extContext->call("checkLoginStatus");
    // Only a real boolean true counts; a number 1 or a text "true" gives false.
    return answer.isBoolean() && answer.toBoolean();
}

runtime::Value SkylarkANE::getUserInfo() {
    if (!extContext) return nullptr;
    runtime::Value info = extContext->call("readMemberInfo");
    // Callers get a map or null, never another kind of value, which loginRecord relies on to
    // reject an incomplete login.
    return info.isMap() ? info : runtime::Value(nullptr);
}

void SkylarkANE::logout() {
    if (extContext) extContext->call("logout");
}

void SkylarkANE::enterUserCenter() {
    if (extContext) extContext->call("enterMemberCenter");
}

void SkylarkANE::pay(double money, const std::string& productName, const std::string& extInfo) {
    // The amount goes first, then product name and extra information.
    if (extContext) extContext->call("pay", money, productName, extInfo);
}

void SkylarkANE::recharge(const std::string& msg) {
    if (extContext) extContext->call("recharge", msg);
}

}  // namespace com::lumio::platformSdk
