#pragma once
// The login's web requests: the server list from the server-list service (its
// answer cached and handed to the login data), the login-step records with the
// device description to the log service's "write_link_log" (its address is the
// configuration's "logUrl"), and the enter-game notices. Every request is
// fire-and-forget on a loader of its own; answers arrive on the main loop.
//
// Of several server-list requests under way, only the newest answer counts: one
// that arrives after a later request's answer was taken is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class URLLoader;
}
namespace Socket::loginCmd {
class CCMD101;
}

namespace GameBase::Login::request {

class WebRequest {
    VELMORA_SINGLETON(WebRequest, Ref, instance, Process)
public:
    static constexpr int32_t SERVER_LIST = 1;
    static constexpr const char* SERVER_LIST_PATH = "servers/";
    static constexpr const char* RECORD_PATH = "write_link_log";
    static constexpr const char* NOTICE_PATH = "get_global_bulletins";
    static constexpr int32_t LAST_STEP = 4;
    // The channel whose user id carries the account name before a "|".
    static constexpr int32_t SPLIT_SUID_CHANNEL = 17;
    static constexpr int32_t LIST_FAILED_TEXT = 1119;
    static constexpr int32_t NOTICE_FAILED_TEXT = 1120;

    ~WebRequest();

    // Asks for the server list when `kind` is SERVER_LIST; other kinds do nothing.
    void requestNotic(int32_t kind);
    // The server-list address for an account name.
    static std::string serverListUrl(const std::string& account);

    // The record of a login step; nothing once step 4 was sent.
    void sendRecord(int32_t step);
    // The query of a record (without the leading "?").
    static std::string recordQuery(int32_t step, const Socket::loginCmd::CCMD101& info);
    // The last step sent.
    int32_t count() const { return mCount; }

    void requestEnterGameNotice();

    // The values of a JSON answer's top level: an array's elements or an object's
    // member values. Throws runtime::Error for text that is not JSON or holds neither.
    static runtime::Array topLevelValues(const std::string& json);

private:
    WebRequest() = default;
    std::shared_ptr<runtime::URLLoader> newLoader();
    void finished(runtime::URLLoader* loader);
    void receiveNotic1(runtime::URLLoader* loader, uint64_t sequence);
    void onIOErrorHandle1(uint64_t sequence);
    void receiveEnterGameNotice(runtime::URLLoader* loader);
    void onIOErrorHandleEnterGameNotice();
    static void warn(int32_t textId);

    int32_t mCount = 0;
    uint64_t mListRequests = 0;  // server-list requests started
    uint64_t mListTaken = 0;     // the newest request whose answer was taken
    std::shared_ptr<runtime::URLLoader> _ServerListLoader;
    std::shared_ptr<runtime::URLLoader> _EnterGameNoticeLoader;
    std::vector<std::shared_ptr<runtime::URLLoader>> mRunning;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Login::request
