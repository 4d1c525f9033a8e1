#pragma once
// Fetches files over HTTP and decodes image bytes into display content, one job
// at a time in the order given; every result is an event on this loader:
// "complete" (ParamEvent {url, content, data}), "progress", "ioError" (text: the
// url), "DECODE_ERROR" (text: the url) and "ALL_COMPLETE".
//
// Decoding accepts PNG and JPEG bytes only; the content is a runtime::Bitmap of
// the decoded picture, decoded on the background worker (or what `decoder`
// makes, when set, on the main thread). Anything else, or damaged bytes, ends in
// "DECODE_ERROR". Nothing fetched is ever run as code.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class ByteArray;
class URLLoader;
}  // namespace runtime

namespace GameBase::LoadMgr {

class CommonLoader : public runtime::EventDispatcher {
public:
    static constexpr const char* ALL_COMPLETE = "ALL_COMPLETE";
    static constexpr const char* DECODE_ERROR = "DECODE_ERROR";

    CommonLoader();
    ~CommonLoader() override;

    std::string className() const override { return "CommonLoader"; }

    std::function<void(const std::string&)> log;

    void load(const std::string& url, bool decode, const runtime::Value& domain = runtime::Value::null());
    void decode(const std::string& url, std::shared_ptr<runtime::ByteArray> bytes,
                const runtime::Value& domain = runtime::Value::null());

    size_t jobCount() const { return _loadList.size(); }

private:
    struct Job {
        std::string url;
        bool decode;
        std::shared_ptr<runtime::ByteArray> data;
        runtime::Value domain;
    };

    void nextLoad();
    void requestUrlLoader(const std::string& url);
    void requestDecoder(std::shared_ptr<runtime::ByteArray> bytes);
    void completeHandler(runtime::Event* e);
    void onProgress(runtime::Event* e);
    void ioErrorHandler(runtime::Event* e);
    void decodeCompleteHandler(const runtime::Value& content);
    void decodeIoErrorHandler(const std::string& why);
    void emit(runtime::Event& e);

    std::shared_ptr<runtime::URLLoader> _urlLoader;
    std::shared_ptr<runtime::ByteArray> _lastDownload;
    std::deque<Job> _loadList;
    bool mDispatching = false;
    // Work posted to the main loop and code after a dispatch check it: a listener may destroy the loader.
    runtime::Subscriptions mLife;
};

}  // namespace GameBase::LoadMgr
