#pragma once
// Login-step records to the web service's "write_link_log" (its address is the
// configuration's "logUrl"), with the device description. Partial: the login
// issue adds the enter-game notices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class URLLoader;
}

namespace GameBase::Login::request {

class WebRequest {
public:
    static constexpr const char* RECORD_PATH = "write_link_log";
    static constexpr int32_t LAST_STEP = 4;

    static WebRequest& instance();
    static void resetInstance();

    // Fire and forget; nothing once step 4 was sent.
    void sendRecord(int32_t step);
    // The query of a record (tests).
    static std::string recordQuery(int32_t step);
    int32_t count() const { return mCount; }

private:
    WebRequest() = default;
    void finished(runtime::URLLoader* loader);

    int32_t mCount = 0;
    std::vector<std::shared_ptr<runtime::URLLoader>> mRunning;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Login::request
