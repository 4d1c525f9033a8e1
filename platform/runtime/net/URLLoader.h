#pragma once
// The runtime's HTTP loader over libcurl: the transfer runs without blocking and
// every event arrives on the main thread when the event loop turns ("open",
// "progress", "httpStatus", then "complete" or "ioError"). An HTTP status of 400
// or more, a refused scheme (only http, https and file are fetched), a transfer
// that stalls for a minute or an answer above maxResponseBytes is an "ioError"
// ("Error #2032: Stream Error. URL: ..."), never a "complete".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/net/URLRequest.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

struct URLLoaderDataFormat {
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";
    static constexpr const char* VARIABLES = "variables";  // read as text here
};

class URLLoader : public EventDispatcher {
public:
    static constexpr size_t DEFAULT_MAX_RESPONSE = 64u * 1024u * 1024u;

    URLLoader() = default;
    ~URLLoader() override;

    std::string className() const override { return "URLLoader"; }

    std::string dataFormat = URLLoaderDataFormat::TEXT;
    size_t maxResponseBytes = DEFAULT_MAX_RESPONSE;

    // Starts a transfer; one already running is dropped first.
    void load(const URLRequest& request);
    // Drops the running transfer; no further event of it arrives.
    void close();

    // A String (text) or a ByteArray (binary) once "complete" has arrived.
    const Value& data() const { return mData; }
    double bytesLoaded() const { return mLoaded; }
    double bytesTotal() const { return mTotal; }

    // Whether any transfer is running, and a wait of at most `ms` for network news
    // (tools and tests that turn the loop until an answer is in).
    static bool transfersRunning();
    static void waitForNetwork(int ms);
    // The sleep of a loop on the real clock: at most `ms`, ended as soon as a
    // socket or a web transfer has something to deliver or work is posted, so
    // an answer is taken when it arrives rather than at the next frame. It owns
    // the loop's wake (EventLoop::setWake) while it sleeps.
    static void sleepUntilNetworkOrPost(double ms);
    // The same watch for a loop that sleeps in a wait of its own (a window's
    // event wait) while another thread watches the network. On the main thread
    // prepareNetworkWatch() takes the descriptors and says whether news waits
    // already or there is nothing to watch; then watchNetwork(), on the watching
    // thread, returns at news, at a timer of the transfers, after `ms`, or at
    // interruptNetworkWatch() (any thread). The main thread touches no socket or
    // transfer until watchNetwork() has returned.
    enum class NetworkWatch { NewsWaiting, NothingToWatch, Watch };
    static NetworkWatch prepareNetworkWatch();
    static void watchNetwork(double ms);
    static void interruptNetworkWatch();

    // Internal: called by the transfer pump on the main thread.
    struct Result;
    void onOpen();
    void onProgress(double loaded, double total);
    void onFinished(Result& result);

private:
    uint64_t mTransfer = 0;
    Value mData;
    double mLoaded = 0;
    double mTotal = 0;
    Subscriptions mLife;  // a listener may destroy the loader while it reports
};

}  // namespace runtime
