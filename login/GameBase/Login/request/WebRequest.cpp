/*
 * Builds the login's web addresses, sends each request on a new loader and turns the answers into
 * login data. The loader's shared bookkeeping keeps it alive until it completes or fails, while
 * the request's own listeners on the same loader deal with the result. List and notice answers
 * pass through topLevelValues; an unreadable one is logged and leaves the earlier data alone.
 * Server-list requests carry a rising number that decides whether an answer or a failure still
 * counts.
 */
#include "login/GameBase/Login/request/WebRequest.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequestAsks.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/net/URLRequest.h"
#include "platform/runtime/net/URLVariables.h"
#include "platform/runtime/system/ApplicationDescriptor.h"
#include "platform/runtime/system/EventLoop.h"

namespace GameBase::Login::request {

namespace {

using GameBase::Log::controller::Log;

// A field the device did not report becomes empty text, so recordQuery adds the same set of names
// in each case.
std::string fieldText(const runtime::Nullable<std::string>& field) { return field ? *field : std::string(); }

}  // namespace

// The listeners hold a bare this, so they are ended before the members they use go away.
WebRequest::~WebRequest() { mSubs.clear(); }

// mRunning owns the loader while the request is out, so a caller need not keep it. The listeners
// capture the raw pointer because a shared one would make the loader own itself through its own
// listener.
std::shared_ptr<runtime::URLLoader> WebRequest::newLoader() {
    auto loader = std::make_shared<runtime::URLLoader>();
    loader->dataFormat = runtime::URLLoaderDataFormat::TEXT;
    runtime::URLLoader* raw = loader.get();
    mSubs += loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener([this, raw] { finished(raw); }));
    mSubs +=
        loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener([this, raw] { finished(raw); }));
    mRunning.push_back(loader);
    return loader;
}

// Takes the loader out of mRunning on completion or on an error. A second report for the same
// loader finds no entry and does nothing.
void WebRequest::finished(runtime::URLLoader* loader) {
    auto it = std::find_if(mRunning.begin(), mRunning.end(), [loader](const auto& l) { return l.get() == loader; });
    if (it == mRunning.end()) return;
    // Released on a later turn: the loader is still reporting.
    std::shared_ptr<runtime::URLLoader> done = *it;
    mRunning.erase(it);
    // The empty task only carries a reference: the request's own listener may still read from the
    // loader through its raw pointer in this turn.
    runtime::EventLoop::instance().post([done] {});
}

void WebRequest::warn(int32_t textId) {
    std::string text = Config::LanguageConfig::textOrNumber(textId);
    // The seam is asked only when someone provides it, because the default showWarnTip just
    // reports an unanswered call and the text would not be logged here.
    if (common::Seams::Seam<WebRequestAsks>::provided())
        common::Seams::Seam<WebRequestAsks>::ask().showWarnTip(text);
    else
        Log::Add(text, Log::WARN);
}

// The names of an object's members are dropped: {"a":1,"b":2} gives the values 1 and 2. A bare 5
// is valid JSON but ends in the TypeError, which the callers catch as a runtime::Error.
runtime::Array WebRequest::topLevelValues(const std::string& json) {
    runtime::Value top = runtime::JSON::parse(json);
    if (auto items = top.getArray()) return *items;
    if (auto members = top.getMap()) {
        runtime::Array values;
        values.reserve(members->size());
        for (const auto& [name, value] : *members) values.push_back(value);
        return values;
    }
    throw runtime::TypeError("the answer is neither a list nor an object");
}

// --- server list ---

std::string WebRequest::serverListUrl(const std::string& account) {
    const auto& app = runtime::ApplicationDescriptor::current();
    // The values are encoded so that a character such as & in an account name stays part of the
    // value.
    return Config::ConfigManager::ListServer.value_or("") + SERVER_LIST_PATH +
           "?account=" + runtime::URLVariables::encode(account) + "&appid=" + runtime::URLVariables::encode(app.id) +
           "&appver=" + runtime::URLVariables::encode(app.versionNumber);
}

void WebRequest::requestNotic(int32_t kind) {
    if (kind != SERVER_LIST) return;
    std::string account = Config::AccountInfo::userName;
    // For the suid "abc|9" the account is "abc". Without a "|", find gives npos and substr keeps
    // the whole suid.
    if (GameBase::platform::PlatformSDK::PLATFORM_NAME == SPLIT_SUID_CHANNEL)
        account = Config::AccountInfo::suid.substr(0, Config::AccountInfo::suid.find('|'));
    uint64_t sequence = ++mListRequests;
    _ServerListLoader = newLoader();
    runtime::URLLoader* raw = _ServerListLoader.get();
    mSubs += raw->addEventListener(runtime::Event::COMPLETE,
                                   runtime::Listener([this, raw, sequence] { receiveNotic1(raw, sequence); }));
    mSubs += raw->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                   runtime::Listener([this, sequence] { onIOErrorHandle1(sequence); }));
    raw->load(runtime::URLRequest(serverListUrl(account)));
}

void WebRequest::receiveNotic1(runtime::URLLoader* loader, uint64_t sequence) {
    // With requests 1 and 2 out, answer 2 arriving first sets mListTaken to 2 and answer 1 is
    // dropped. If answer 1 comes first it is taken, and answer 2 replaces it later.
    if (sequence < mListTaken) {
        Log::Add("server list answer of an older request dropped", Log::DEBUG);
        return;
    }
    runtime::Array servers;
    try {
        servers = topLevelValues(loader->data().toString());
    } catch (const runtime::Error& e) {
        // The list held so far stays in use.
        Log::Add(std::string("server list answer not readable: ") + e.what(), Log::WARN);
        return;
    }
    // Set only after the answer could be read, so an unreadable answer 2 does not shut out answer
    // 1 still on its way.
    mListTaken = sequence;
    Config::ServerList::list = runtime::Value::array(std::move(servers));
    controller::LoginController::GetInstance().saveServerList();
    // servers was moved from above, so the login data gets the stored list.
    model::LoginProxy::instance()->setServerListConfig(Config::ServerList::list);
}

void WebRequest::onIOErrorHandle1(uint64_t sequence) {
    // A newer request is still out or has answered: it speaks for the list.
    if (sequence != mListRequests) return;
    warn(LIST_FAILED_TEXT);
}

// --- login-step records ---

std::string WebRequest::recordQuery(int32_t step, const Socket::loginCmd::CCMD101& info) {
    runtime::URLVariables vars;
    vars.add("role_id", "0");
    vars.add("account_name", fieldText(info.i_deviceId));
    vars.add("step", std::to_string(step));
    vars.add("os", fieldText(info.a_mobileSys));
    vars.add("os_version", fieldText(info.b_ver));
    vars.add("device", fieldText(info.c_deviceName));
    vars.add("device_type", fieldText(info.d_deviceType));
    vars.add("screen", fieldText(info.e_screen));
    vars.add("mno", fieldText(info.f_operator));
    vars.add("nm", fieldText(info.g_netModel));
    return vars.toString();
}

void WebRequest::sendRecord(int32_t step) {
    // mCount holds a step number, not a number of records. After step 4 even steps 1 to 3 are no
    // longer sent; before that, the same step may go out twice.
    if (mCount == LAST_STEP) return;
    auto info = StageManager::StageProxy::getCCMD101Info();
    std::string url = Config::ConfigManager::logUrl.value_or("") + RECORD_PATH + "?" + recordQuery(step, *info);
    auto loader = newLoader();
    // The listener runs after sendRecord has returned, so it keeps its own copy of the address.
    mSubs += loader->addEventListener(
        runtime::HTTPStatusEvent::HTTP_STATUS, runtime::Listener([url](runtime::HTTPStatusEvent* e) {
            runtime::trace("http -> status : " + std::to_string(e->status()) + "respose url : " + url);
        }));
    mSubs += loader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                      runtime::Listener([] { runtime::trace("http status IO error !"); }));
    loader->load(runtime::URLRequest(url));
    // Set as soon as the load is started: a record that fails later still counts as sent, and
    // nothing sends it again.
    mCount = step;
    Log::Add(
        "step ------------------------->" + std::to_string(step) + " ,ip - " + Config::ConfigManager::ip.value_or(""),
        Log::DEBUG);
}

// --- enter-game notices ---

void WebRequest::requestEnterGameNotice() {
    // Notice requests carry no number, so with two under way the readable answer that arrives last
    // is the one kept.
    _EnterGameNoticeLoader = newLoader();
    runtime::URLLoader* raw = _EnterGameNoticeLoader.get();
    mSubs += raw->addEventListener(runtime::Event::COMPLETE,
                                   runtime::Listener([this, raw] { receiveEnterGameNotice(raw); }));
    mSubs += raw->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                   runtime::Listener([this] { onIOErrorHandleEnterGameNotice(); }));
    raw->load(runtime::URLRequest(Config::ConfigManager::ListServer.value_or("") + NOTICE_PATH));
}

void WebRequest::receiveEnterGameNotice(runtime::URLLoader* loader) {
    runtime::Array notices;
    try {
        notices = topLevelValues(loader->data().toString());
    } catch (const runtime::Error& e) {
        Log::Add(std::string("enter-game notices not readable: ") + e.what(), Log::WARN);
        return;
    }
    model::LoginProxy::instance()->setEnterGameNotice(std::move(notices));
}

void WebRequest::onIOErrorHandleEnterGameNotice() { warn(NOTICE_FAILED_TEXT); }

}  // namespace GameBase::Login::request
