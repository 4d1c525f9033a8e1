/*
 * Runs transfers through one curl multi handle and turns their results into loader events. load()
 * hands the request to the single CurlPump, which keeps a Transfer per running request under an
 * id; the loader remembers only that id. On each turn of the event loop poll() lets curl work,
 * then calls onOpen(), onProgress() and onFinished() on the owners. The write callback only stores
 * bytes, so listeners run outside curl and may close, reload or destroy loaders. The sleep and
 * watch methods wait on these transfers and the runtime's sockets together.
 */
#include "platform/runtime/net/URLLoader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/SocketPump.h"

namespace runtime {

struct URLLoader::Result {
    bool ok = false;
    int32_t status = 0;
    std::string url;
    std::string responseURL;
    std::string reason;
    std::vector<uint8_t> body;
};

namespace {

bool allowedScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "file";
}

struct Transfer {
    uint64_t id = 0;
    // Stays valid while the transfer is in the map, because the loader's destructor cancels it
    // through close().
    URLLoader* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;  // request body of a POST
    std::vector<uint8_t> received;
    size_t cap = 0;
    bool overflow = false;
    bool opened = false;
    bool done = false;
    CURLcode code = CURLE_OK;
    std::string refused;  // set when the request never started
    // Starts at a value no real size equals, so the first look reports progress even when 0 bytes
    // have arrived.
    size_t reported = static_cast<size_t>(-1);
    char error[CURL_ERROR_SIZE] = {};
};

// Collects the answer up to the cap. With a cap of 100 and 90 bytes held, a block of 20 makes 110
// and is rejected whole; returning 0 instead of 20 makes curl fail the transfer, and the overflow
// flag lets result() name the size as the reason.
size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->received.size() + n > t->cap) {
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    t->received.insert(t->received.end(), data, data + n);
    return n;
}

// Runs the transfers of every URLLoader on the main thread, from the event loop.
class CurlPump {
public:
    static CurlPump& instance() {
        static CurlPump pump;
        return pump;
    }

    // Registers a transfer and returns its id without raising an event. A request that cannot
    // start is registered too, with its reason in `refused`, so its error reaches the owner from a
    // later poll() and not from inside load().
    uint64_t start(URLLoader* owner, const URLRequest& request, size_t cap) {
        auto t = std::make_unique<Transfer>();
        t->id = mNext++;
        t->owner = owner;
        t->url = request.url;
        t->cap = cap;
        uint64_t id = t->id;
        if (!allowedScheme(request.url)) {
            t->refused = "scheme not allowed";
        } else if (!setUp(*t, request)) {
            t->refused = "request could not be set up";
        }
        // The poller lives while transfers run, so a loop reset between runs cannot lose it.
        if (mTransfers.empty()) {
            EventLoop::instance().removePoller(mPoller);
            mPoller = EventLoop::instance().addPoller([this] { poll(); });
        }
        mTransfers.emplace(id, std::move(t));
        return id;
    }

    void cancel(uint64_t id) {
        auto it = mTransfers.find(id);
        if (it == mTransfers.end()) return;
        release(*it->second);
        mTransfers.erase(it);
    }

    bool busy() const { return !mTransfers.empty(); }

    // Returns at once when a refused transfer exists: its result is ready, and curl has no
    // activity for it that would end the wait.
    void wait(int ms) {
        if (!mMulti) return;
        bool refusedPending = false;
        for (auto& [id, t] : mTransfers)
            if (!t->refused.empty()) refusedPending = true;
        if (refusedPending) return;
        curl_multi_poll(mMulti, nullptr, 0, ms, nullptr);
    }

    // Collects what watch() needs, so that watch() itself reads neither the transfer map nor the
    // socket registry. Refused transfers count as news because curl would not wake for them.
    URLLoader::NetworkWatch prepareWatch() {
        mSocketPolls.clear();
        if (addSocketPolls(mSocketPolls)) return URLLoader::NetworkWatch::NewsWaiting;
        for (auto& [id, t] : mTransfers)
            if (!t->refused.empty()) return URLLoader::NetworkWatch::NewsWaiting;
        if (!mMulti || (mSocketPolls.empty() && mTransfers.empty())) return URLLoader::NetworkWatch::NothingToWatch;
        mWaits.clear();
        for (const pollfd& p : mSocketPolls) {
            curl_waitfd wait{p.fd, 0, 0};
            if (p.events & POLLIN) wait.events |= CURL_WAIT_POLLIN;
            if (p.events & POLLOUT) wait.events |= CURL_WAIT_POLLOUT;
            mWaits.push_back(wait);
        }
        return URLLoader::NetworkWatch::Watch;
    }

    // After prepareWatch() said Watch; curl's own timers end it too.
    void watch(double ms) {
        // Rounded up so that a short wait does not become none: 0.3 ms waits 1 ms, where
        // truncation would give 0 and make the loop spin.
        curl_multi_poll(mMulti, mWaits.data(), static_cast<unsigned>(mWaits.size()),
                        static_cast<int>(std::ceil(std::max(0.0, ms))), nullptr);
    }

    void interrupt() {
        // A wakeup sent while no poll is in progress makes the next curl_multi_poll() return at
        // once, so an interrupt just before watch() is not lost.
        if (mMulti) curl_multi_wakeup(mMulti);
    }

    void sleep(double ms) {
        EventLoop& loop = EventLoop::instance();
        switch (prepareWatch()) {
            case URLLoader::NetworkWatch::NewsWaiting: return;
            case URLLoader::NetworkWatch::NothingToWatch: loop.waitForPostMs(ms); return;
            case URLLoader::NetworkWatch::Watch: break;
        }
        // Set before looking at the queue: work posted from now on ends the wait.
        auto previous = loop.setWake([multi = mMulti] { curl_multi_wakeup(multi); });
        // Work posted before the wake was installed woke nobody, so the queue is checked here
        // before waiting.
        if (!loop.hasPosted()) watch(ms);
        loop.setWake(std::move(previous));
    }

    // One turn of all transfers, in three steps: curl moves data and finished transfers are
    // marked, then open and progress are reported, then results are delivered. Transfers started
    // by a listener are not in `ids` and wait for the next turn.
    void poll() {
        if (mTransfers.empty()) {
            EventLoop::instance().removePoller(mPoller);
            return;
        }
        int running = 0;
        curl_multi_perform(mMulti, &running);
        int queued = 0;
        while (CURLMsg* m = curl_multi_info_read(mMulti, &queued)) {
            if (m->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
            auto it = mTransfers.find(reinterpret_cast<uintptr_t>(priv));
            if (it == mTransfers.end()) continue;
            // Only recorded here; the handle is removed later by cancel(), because removing it
            // would invalidate the message being read.
            it->second->done = true;
            it->second->code = m->data.result;
        }
        std::vector<uint64_t> ids;
        for (auto& [id, t] : mTransfers) ids.push_back(id);
        // Listeners may close, reload or destroy loaders: look every transfer up again.
        for (uint64_t id : ids) {
            Transfer* t = find(id);
            if (!t || !t->refused.empty()) continue;
            if (!t->opened) {
                t->opened = true;
                t->owner->onOpen();
                // The listener may have cancelled this transfer, which frees it, so the old
                // pointer must not be used again.
                if (!(t = find(id))) continue;
            }
            if (t->received.size() != t->reported) {
                t->reported = t->received.size();
                curl_off_t total = -1;
                curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
                t->owner->onProgress(static_cast<double>(t->received.size()),
                                     total > 0 ? static_cast<double>(total) : 0.0);
            }
        }
        for (uint64_t id : ids) {
            Transfer* t = find(id);
            if (!t || (!t->done && t->refused.empty())) continue;
            URLLoader::Result r = result(*t);
            URLLoader* owner = t->owner;
            // The result and owner are taken out first, since cancel() frees the transfer. It goes
            // before the owner is told, so a listener can start a new load or destroy the loader.
            cancel(id);
            owner->onFinished(r);
        }
    }

private:
    CurlPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
        EventLoop::instance();  // made first, so it outlives this pump at exit
    }
    ~CurlPump() {
        EventLoop::instance().removePoller(mPoller);
        for (auto& [id, t] : mTransfers) release(*t);
        mTransfers.clear();
        if (mMulti) curl_multi_cleanup(mMulti);
    }

    Transfer* find(uint64_t id) {
        auto it = mTransfers.find(id);
        return it == mTransfers.end() ? nullptr : it->second.get();
    }

    // Fills a curl handle from the request and adds it to the multi handle. curl keeps pointers to
    // the transfer, its error buffer, header list and body, so the Transfer must stay at one
    // address until release(); the map's unique_ptr sees to that. On false, whatever was made is
    // still freed by release().
    bool setUp(Transfer& t, const URLRequest& request) {
        if (!mMulti) return false;
        CURL* e = curl_easy_init();
        if (!e) return false;
        t.easy = e;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        // The id travels in the pointer-sized private field; poll() turns it back into a map key,
        // never into an address.
        curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(t.id)));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the first request's list: a web answer cannot redirect to a local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 20000L);
        // A transfer that stalls ends in an error instead of waiting for ever.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
        // Stops early when the announced size exceeds the cap; onData() covers answers whose size
        // is not known beforehand.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
        for (const auto& [k, v] : request.requestHeaders) t.headers = curl_slist_append(t.headers, (k + ": " + v).c_str());
        if (!request.contentType.empty())
            t.headers = curl_slist_append(t.headers, ("Content-Type: " + request.contentType).c_str());
        if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        if (request.method == URLRequestMethod::POST) {
            if (auto bytes = request.data.as<ByteArray>())
                t.body.assign(bytes->data().begin(), bytes->data().end());
            else if (!request.data.isNullish())
                t.body = request.data.toString();
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // curl does not copy these bytes, and the explicit size below lets a body contain zero
            // bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        }
        return curl_multi_add_handle(mMulti, e) == CURLM_OK;
    }

    // The handle leaves the multi handle before it is cleaned up, and the headers are freed only
    // after the handle that refers to them.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(mMulti, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
    }

    // Builds the outcome for the owner. The checks run from refusal to size, curl error and HTTP
    // status, so an overflow is not described as a mere write error. The body is handed over only
    // on success; a 404 yields "HTTP status 404" and an empty body.
    static URLLoader::Result result(Transfer& t) {
        URLLoader::Result r;
        r.url = t.url;
        if (!t.refused.empty()) {
            r.reason = t.refused;
            return r;
        }
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int32_t>(status);
        char* effective = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
        r.responseURL = effective ? effective : t.url;
        if (t.overflow || t.code == CURLE_FILESIZE_EXCEEDED) {
            r.reason = "answer larger than " + std::to_string(t.cap) + " bytes";
        } else if (t.code != CURLE_OK) {
            r.reason = t.error[0] ? t.error : curl_easy_strerror(t.code);
        } else if (status >= 400) {
            r.reason = "HTTP status " + std::to_string(status);
        } else {
            r.ok = true;
            r.body = std::move(t.received);
        }
        return r;
    }

    CURLM* mMulti = nullptr;
    int mPoller = 0;
    std::map<uint64_t, std::unique_ptr<Transfer>> mTransfers;
    // Ids start at 1 because a loader's mTransfer uses 0 for no transfer.
    uint64_t mNext = 1;
    // Reused by every sleep: a steady frame allocates nothing.
    std::vector<pollfd> mSocketPolls;
    std::vector<curl_waitfd> mWaits;
};

}  // namespace

URLLoader::~URLLoader() {
    close();
    mLife.clear();
}

void URLLoader::load(const URLRequest& request) {
    close();
    mLoaded = 0;
    mTotal = 0;
    mTransfer = CurlPump::instance().start(this, request, maxResponseBytes);
}

void URLLoader::close() {
    if (mTransfer) CurlPump::instance().cancel(mTransfer);
    mTransfer = 0;
}

bool URLLoader::transfersRunning() { return CurlPump::instance().busy(); }

void URLLoader::waitForNetwork(int ms) { CurlPump::instance().wait(ms); }

void URLLoader::sleepUntilNetworkOrPost(double ms) { CurlPump::instance().sleep(ms); }

URLLoader::NetworkWatch URLLoader::prepareNetworkWatch() { return CurlPump::instance().prepareWatch(); }

void URLLoader::watchNetwork(double ms) { CurlPump::instance().watch(ms); }

void URLLoader::interruptNetworkWatch() { CurlPump::instance().interrupt(); }

void URLLoader::onOpen() {
    Event e(Event::OPEN);
    dispatchEvent(e);
}

void URLLoader::onProgress(double loaded, double total) {
    mLoaded = loaded;
    mTotal = total;
    ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
    dispatchEvent(e);
}

void URLLoader::onFinished(Result& r) {
    auto alive = mLife.watch();
    // Cleared before dispatching, so a nonzero value afterwards means a listener called load()
    // again, and this older result must then be dropped.
    mTransfer = 0;
    HTTPStatusEvent status(HTTPStatusEvent::HTTP_STATUS, r.status);
    dispatchEvent(status);
    // A listener may have destroyed this loader or started another transfer.
    if (alive.expired() || mTransfer) return;
    if (!r.ok) {
        trace("URLLoader: " + r.url + ": " + r.reason);
        IOErrorEvent e(IOErrorEvent::IO_ERROR, "Error #2032: Stream Error. URL: " + r.url, 2032);
        dispatchEvent(e);
        return;
    }
    // The size is read before the body is moved into the ByteArray below.
    mLoaded = mTotal = static_cast<double>(r.body.size());
    if (dataFormat == URLLoaderDataFormat::BINARY)
        mData = Value(std::make_shared<ByteArray>(std::move(r.body)));
    else
        mData = Value(std::string(r.body.begin(), r.body.end()));
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

}  // namespace runtime
