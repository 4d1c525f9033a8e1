#include "login/GameBase/Login/request/WebRequest.h"

#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/net/URLRequest.h"
#include "platform/runtime/system/EventLoop.h"

namespace GameBase::Login::request {

namespace {

std::unique_ptr<WebRequest> gWebRequest;

// Form encoding of a query value.
std::string escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string fieldText(const runtime::Nullable<std::string>& field) { return field ? *field : std::string(); }

}  // namespace

WebRequest& WebRequest::instance() {
    if (!gWebRequest) gWebRequest.reset(new WebRequest());
    return *gWebRequest;
}

void WebRequest::resetInstance() { gWebRequest.reset(); }

std::string WebRequest::recordQuery(int32_t step) {
    auto info = StageManager::StageProxy::getCCMD101Info();
    std::vector<std::pair<std::string, std::string>> vars = {{"role_id", "0"},
                                                             {"account_name", fieldText(info->i_deviceId)},
                                                             {"step", std::to_string(step)},
                                                             {"os", fieldText(info->a_mobileSys)},
                                                             {"os_version", fieldText(info->b_ver)},
                                                             {"device", fieldText(info->c_deviceName)},
                                                             {"device_type", fieldText(info->d_deviceType)},
                                                             {"screen", fieldText(info->e_screen)},
                                                             {"mno", fieldText(info->f_operator)},
                                                             {"nm", fieldText(info->g_netModel)}};
    std::string query;
    for (const auto& [key, value] : vars) query += (query.empty() ? "" : "&") + key + "=" + escape(value);
    return query;
}

void WebRequest::sendRecord(int32_t step) {
    if (mCount == LAST_STEP) return;
    std::string base = Config::ConfigManager::logUrl.value_or("");
    if (!base.empty()) {
        auto loader = std::make_shared<runtime::URLLoader>();
        runtime::URLLoader* raw = loader.get();
        mSubs += loader->addEventListener(
            runtime::HTTPStatusEvent::HTTP_STATUS, runtime::Listener([](runtime::Event* e) {
                auto* status = dynamic_cast<runtime::HTTPStatusEvent*>(e);
                runtime::trace("http -> status : " + std::to_string(status ? status->status() : 0));
            }));
        mSubs += loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener([this, raw] { finished(raw); }));
        mSubs += loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener([this, raw] {
                                              runtime::trace("http status IO error !");
                                              finished(raw);
                                          }));
        mRunning.push_back(loader);
        loader->load(runtime::URLRequest(base + RECORD_PATH + "?" + recordQuery(step)));
    } else {
        runtime::trace("login-step record " + std::to_string(step) + " not sent: no logUrl in the configuration");
    }
    mCount = step;
    GameBase::Log::controller::Log::Add(
        "step ------------------------->" + std::to_string(step) + " ,ip - " + Config::ConfigManager::ip.value_or(""),
        GameBase::Log::controller::Log::DEBUG);
}

void WebRequest::finished(runtime::URLLoader* loader) {
    // Dropped on a later turn: the loader is still reporting.
    auto it = std::find_if(mRunning.begin(), mRunning.end(), [loader](const auto& l) { return l.get() == loader; });
    if (it == mRunning.end()) return;
    std::shared_ptr<runtime::URLLoader> done = *it;
    mRunning.erase(it);
    runtime::EventLoop::instance().post([done] {});
}

}  // namespace GameBase::Login::request
