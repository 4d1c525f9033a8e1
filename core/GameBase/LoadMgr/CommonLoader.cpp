/*
 * Runs a queue of download and image decode jobs, with only the front one in progress. A download
 * that needs decoding keeps its place at the front while its bytes go through requestDecoder(),
 * and a job is removed just before its result is dispatched. The ending handlers share one order:
 * pop, raise mDispatching, emit, check that the loader still exists, lower the flag, start the
 * next job. The flag keeps a load() or decode() called by a listener from starting a job that
 * nextLoad() is about to start.
 */
#include "core/GameBase/LoadMgr/CommonLoader.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/CommonLoaderAsks.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/system/BackgroundWork.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::LoadMgr {

using runtime::ByteArray;
using runtime::Value;

namespace {
// Judges by the bytes themselves, so a misleading file extension in the url has no effect.
bool isImage(const ByteArray& b) {
    return runtime::ImageCodec::sniff(b.data().data(), b.length()) != runtime::ImageCodec::Kind::Unknown;
}

}  // namespace

CommonLoader::CommonLoader() = default;

// Clearing mLife expires the watches held by pending decodes, whose main-thread part then returns
// before touching this object.
CommonLoader::~CommonLoader() {
    mLife.clear();
    if (_urlLoader) _urlLoader->close();
}

void CommonLoader::emit(runtime::Event& e) {
    // Each listener is guarded by the dispatcher: a faulty one cannot leave the job list stuck.
    dispatchEvent(e);
}

void CommonLoader::load(const std::string& url, bool decode, const Value& domain) {
    _loadList.push_back(Job{url, decode, nullptr, domain});
    // A size of 1 means the list was empty, so nothing else would start this job. During a
    // dispatch the list can look empty as well, but there the handler calls nextLoad() once the
    // listeners return.
    if (_loadList.size() == 1 && !mDispatching) requestUrlLoader(url);
}

void CommonLoader::decode(const std::string& url, std::shared_ptr<ByteArray> bytes, const Value& domain) {
    _loadList.push_back(Job{url, true, bytes, domain});
    if (_loadList.size() == 1 && !mDispatching) requestDecoder(bytes);
}

// Starts the front job without removing it; the handler that ends the job pops it. ALL_COMPLETE is
// sent with mDispatching down, so a listener's new job starts at once.
void CommonLoader::nextLoad() {
    if (_loadList.empty()) {
        runtime::Event all(ALL_COMPLETE);
        emit(all);
        return;
    }
    Job& head = _loadList.front();
    // Bytes are present for jobs queued by decode(); those queued by load() have none until their
    // download is in.
    if (head.data)
        requestDecoder(head.data);
    else
        requestUrlLoader(head.url);
}

void CommonLoader::requestUrlLoader(const std::string& url) {
    // Built on the first download and reused, so the listeners are added once and each result
    // arrives once.
    if (!_urlLoader) {
        _urlLoader = std::make_shared<runtime::URLLoader>();
        _urlLoader->dataFormat = runtime::URLLoaderDataFormat::BINARY;
        _urlLoader->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &CommonLoader::completeHandler));
        _urlLoader->addEventListener(runtime::ProgressEvent::PROGRESS, runtime::Listener(this, &CommonLoader::onProgress));
        _urlLoader->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &CommonLoader::ioErrorHandler));
        _urlLoader->addEventListener("networkError", runtime::Listener(this, &CommonLoader::ioErrorHandler));
    }
    _urlLoader->load(runtime::URLRequest(url));
}

void CommonLoader::requestDecoder(std::shared_ptr<ByteArray> bytes) {
    auto alive = mLife.watch();
    if (common::Seams::Seam<CommonLoaderAsks>::provided()) {
        // A decoder of our own makes display content, which belongs to the main thread.
        runtime::EventLoop::instance().post([this, alive, bytes] {
            // Must stay the first statement: after destruction even reading a member through this
            // would be invalid.
            if (alive.expired()) return;
            Value content;
            std::string why;
            if (!bytes || !isImage(*bytes)) {
                why = "not an image";
            } else {
                try {
                    content = common::Seams::Seam<CommonLoaderAsks>::ask().decode(*bytes);
                } catch (const std::exception& e) {
                    why = e.what();
                }
            }
            if (why.empty())
                decodeCompleteHandler(content);
            else
                decodeIoErrorHandler(why);
        });
        return;
    }
    // The pixels are decoded on the background worker, from bytes nobody changes
    // meanwhile: the cache's read-only arrays as they are, anything else copied.
    struct Decoded {
        std::shared_ptr<const ByteArray> input;
        std::shared_ptr<runtime::BitmapData> bitmap;
        std::string why;
    };
    auto job = std::make_shared<Decoded>();
    // Null bytes leave input null, which the worker reports as "not an image".
    if (bytes) job->input = bytes->readOnly() ? bytes : std::make_shared<ByteArray>(bytes->data());
    // The first function runs on the worker and touches nothing but job; the second uses this, and
    // only after the watch shows the loader still exists.
    runtime::BackgroundWork::run(
        [job] {
            if (!job->input || !isImage(*job->input)) {
                job->why = "not an image";
                return;
            }
            runtime::ImageCodec::Result r =
                runtime::ImageCodec::decode(job->input->data().data(), job->input->length());
            if (r)
                job->bitmap = r.bitmap;
            else
                job->why = r.error;
        },
        [this, alive, job] {
            if (alive.expired()) return;
            if (job->bitmap)
                decodeCompleteHandler(Value(std::make_shared<runtime::Bitmap>(job->bitmap)));
            else
                decodeIoErrorHandler(job->why);
        });
}

void CommonLoader::completeHandler(runtime::Event*) {
    if (_loadList.empty()) return;
    auto bytes = _urlLoader->data().as<ByteArray>();
    if (!bytes) bytes = std::make_shared<ByteArray>();
    _lastDownload = bytes;
    Job& head = _loadList.front();
    if (head.decode) {
        // Kept on the job so that decodeCompleteHandler() can report the source bytes as "data"
        // next to the picture.
        head.data = bytes;
        requestDecoder(bytes);
        return;
    }
    Job job = std::move(head);
    _loadList.pop_front();
    auto alive = mLife.watch();
    // Without decoding, "content" and "data" are the same array.
    common::Events::ParamEvent done(runtime::Event::COMPLETE,
                                    Value::object({{"url", job.url}, {"content", Value(bytes)}, {"data", Value(bytes)}}));
    mDispatching = true;
    emit(done);
    // Comes before the flag is lowered, because that write would already touch a destroyed loader.
    if (alive.expired()) return;
    mDispatching = false;
    if (log) log(Config::LanguageConfig::textOrNumber(1132) + job.url);
    nextLoad();
}

void CommonLoader::onProgress(runtime::Event* e) {
    auto* p = static_cast<runtime::ProgressEvent*>(e);
    runtime::ProgressEvent copy(runtime::ProgressEvent::PROGRESS, p->bytesLoaded(), p->bytesTotal());
    emit(copy);
}

void CommonLoader::ioErrorHandler(runtime::Event* e) {
    if (_loadList.empty()) return;
    std::string url = _loadList.front().url;
    if (log) log(url + " load error");
    _loadList.pop_front();
    runtime::trace(url + " load error");
    auto alive = mLife.watch();
    // Passes on the incoming type, so "networkError" stays distinct from "ioError" for listeners.
    runtime::IOErrorEvent failed(e->type(), url, 0);
    mDispatching = true;
    emit(failed);
    if (alive.expired()) return;
    mDispatching = false;
    // ALL_COMPLETE follows a successful job only; when the last job fails, the list just ends up
    // empty.
    if (!_loadList.empty()) nextLoad();
}

void CommonLoader::decodeCompleteHandler(const Value& content) {
    if (_loadList.empty()) return;
    Job job = std::move(_loadList.front());
    _loadList.pop_front();
    std::shared_ptr<ByteArray> data = job.data ? job.data : _lastDownload;
    auto alive = mLife.watch();
    common::Events::ParamEvent done(runtime::Event::COMPLETE,
                                    Value::object({{"url", job.url}, {"content", content}, {"data", Value(data)}}));
    mDispatching = true;
    emit(done);
    if (alive.expired()) return;
    mDispatching = false;
    nextLoad();
}

void CommonLoader::decodeIoErrorHandler(const std::string& why) {
    if (_loadList.empty()) return;
    std::string url = _loadList.front().url;
    _loadList.pop_front();
    runtime::trace(url + " decode error: " + why);
    auto alive = mLife.watch();
    // Carries the url as its text, as a failed download does; the reason for the failure goes to
    // the trace only.
    runtime::IOErrorEvent failed(DECODE_ERROR, url, 0);
    mDispatching = true;
    emit(failed);
    if (alive.expired()) return;
    mDispatching = false;
    if (!_loadList.empty()) nextLoad();
}

}  // namespace GameBase::LoadMgr
