/*
 * Drives the channel bridge and translates its status events into platform events. Requests go
 * straight to the bridge, and their outcome comes back later through sdkStatusChange, which is
 * subscribed in initSDK; without that call no login result is heard. A completed login is turned
 * into a record by loginRecord before it is dispatched. One flag, shared by logout, login results
 * and logout results, keeps a logout from being announced twice.
 */
#include "login/GameBase/platform/sdk/QuokkaSDK.h"

#include "core/GameLoader.h"
#include "login/GameBase/platform/PlatformEventDefine.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/GameBase/platform/sdk/ChannelSettings.h"
#include "login/com/lumio/platformSdk/SkylarkANE.h"
#include "login/com/lumio/platformSdk/SkylarkANEEvent.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::platform::sdk {

namespace {

using com::lumio::platformSdk::SkylarkANE;
using com::lumio::platformSdk::SkylarkANEEvent;

// The first key's text, or the second's when the first is empty or missing.
std::string eitherText(const runtime::Value& info, const char* key, const char* fallback) {
    runtime::Value v = info.get(key);
    // An empty text counts as missing, so the second key is tried in both cases.
    if (v.isNullish() || v.toString().empty()) v = info.get(fallback);
    return v.isNullish() ? std::string() : v.toString();
}

std::string textOf(const runtime::Value& v) { return v.isNullish() ? std::string() : v.toString(); }

}  // namespace

// The bridge's listener holds a plain pointer to this adapter, and the bridge can outlive it, so
// the subscription is dropped first.
QuokkaSDK::~QuokkaSDK() { mSubs.clear(); }

void QuokkaSDK::write(const std::string& line) const {
    if (log) log(line);
}

void QuokkaSDK::dispatch(const std::string& type, const runtime::Value& payload) const {
    auto dispatcher = GameLoader::GlobalEventDispatcher;
    // Without a root dispatcher the event is lost; only the log line tells of it.
    if (!dispatcher) {
        write("no dispatcher for " + type);
        return;
    }
    common::Events::ParamEvent event(type, payload);
    dispatcher->dispatchEvent(event);
}

void QuokkaSDK::initSDK() {
    write("quokkasdk:init SDK");
    auto bridge = SkylarkANE::instance();
    ChannelSettings settings = ChannelSettings::read();
    bridge->initSdk(settings.appId, settings.appKey, settings.merchantId, SERVER_ID, SCHEME);
    // initSDK can run more than once, as updateVersion calls it too. The same bridge is not
    // subscribed again, which would handle each status twice. A first call, or a bridge made anew,
    // differs from what mListened locks, so the old subscriptions go and a new one is made.
    if (mListened.lock() != bridge) {
        mSubs.clear();
        mSubs += bridge->addEventListener(runtime::StatusEvent::STATUS,
                                          runtime::Listener(this, &QuokkaSDK::sdkStatusChange));
        mListened = bridge;
    }
}

void QuokkaSDK::updateVersion() {
    initSDK();
    // No update check is made with the operator: completion is announced at once, so whoever waits
    // for this notice can go on.
    common::Events::GameDispatcher::sendNotify(PlatformSDK::PLATFORM_UPDATE_CHECK_COMPLETE,
                                               runtime::Value::object({{"data", -1}}));
}

void QuokkaSDK::login() {
    write("quokkasdk:login");
    SkylarkANE::instance()->login();
}

void QuokkaSDK::logout() {
    write("quokkasdk:logout");
    SkylarkANE::instance()->logout();
    // Set before the dispatch, so that the SDK's later report of this logout is recognised in
    // sdkStatusChange and not announced again.
    mLogoutAnnounced = true;
    dispatch(PlatformEventDefine::platFormLogout, runtime::Value::null());
}

void QuokkaSDK::pay(const std::string&, double amount, const runtime::Array& extra) {
    auto bridge = SkylarkANE::instance();
    // Expects the facade's wrapping, a list whose first item is the list of further arguments. The
    // error raised here ends up in the log through PlatformSDK::guarded.
    if (extra.empty() || !extra.front().isArray())
        throw runtime::TypeError("Error #1034: Type Coercion failed: the pay arguments are no list.", 1034);
    std::string payCode = extra.front().at(0).toString();
    // The pay code, first of the further arguments, serves as both product name and extra
    // information; the name argument is not used.
    bridge->pay(amount, payCode, payCode);
}

runtime::Value QuokkaSDK::spicialCall(const runtime::Array& args) {
    runtime::Value name = args.empty() ? runtime::Value() : args.front();
    write("quokkasdk:special call->" + name.toString());
    // Null unless the name is a string, so a missing or non-text name matches neither command.
    const std::string* text = name.getString();
    if (text && *text == SHOW_CENTER)
        SkylarkANE::instance()->enterUserCenter();
    else if (text && *text == RECHARGE)
        SkylarkANE::instance()->recharge("");
    // Undefined for each command, known or not; callers cannot tell from it whether anything was
    // done.
    return runtime::Value();
}

// Needs a non-empty member id, a map and a non-empty token; otherwise the result is null. For
// example, mid "42" with token "t" and username "ann" gives suid "42", signStr "t", userName "ann"
// and an empty nickName.
runtime::Value QuokkaSDK::loginRecord(const runtime::Value& mid, const runtime::Value& info) {
    if (textOf(mid).empty() || !info.isMap()) return runtime::Value::null();
    std::string token = textOf(info.get("token"));
    if (token.empty()) return runtime::Value::null();
    return runtime::Value::object({{"suid", textOf(mid)},
                                   {"userName", eitherText(info, "userName", "username")},
                                   {"nickName", eitherText(info, "nickName", "nickname")},
                                   {"signStr", token},
                                   {"timestamp", 0},
                                   {"bindphone", 0}});
}

void QuokkaSDK::sdkStatusChange(runtime::StatusEvent* event) {
    write("sdkStatusChange - level : " + event->level() + " code : " + event->code());
    if (event->code() == SkylarkANEEvent::LOGIN_RESULT) {
        auto bridge = SkylarkANE::instance();
        auto mid = bridge->getMid();
        runtime::Value info = bridge->getUserInfo();
        // The result event itself is not trusted to mean success: id and member record are read
        // back from the bridge, and loginRecord decides.
        runtime::Value record = loginRecord(mid ? runtime::Value(*mid) : runtime::Value::null(), info);
        if (record.isNull()) {
            // Cancelled or failed: the SDK has no member for it.
            write("●●QuokkaSDK login not completed");
            return;
        }
        // Clears a mark left by a logout the SDK never reported. Otherwise the next logout started
        // in the SDK would be swallowed.
        mLogoutAnnounced = false;
        write("●●QuokkaSDK login success -> userName : " + record.get("userName").toString() +
              " , suid : " + record.get("suid").toString() + " username is " + textOf(info.get("username")) +
              " nickname is " + textOf(info.get("nickname")));
        // The record is wrapped under "data", so listeners must read it from there.
        dispatch(PlatformEventDefine::platFormLoginSuccess, runtime::Value::object({{"data", record}}));
    } else if (event->code() == SkylarkANEEvent::LOGOUT_RESULT) {
        write("●●QuokkaSDK:logout");
        if (mLogoutAnnounced) {
            // The game's own logout, announced when it was asked for.
            mLogoutAnnounced = false;
            return;
        }
        // Reached when the SDK reports a logout the game did not ask for, so this is its first
        // announcement.
        dispatch(PlatformEventDefine::platFormLogout, runtime::Value::null());
    }
}

}  // namespace GameBase::platform::sdk
