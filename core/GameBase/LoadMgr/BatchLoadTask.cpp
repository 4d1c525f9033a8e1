/*
 * Works through queued batches of files, one file at a time. A request event adds a batch in
 * onCreateLoadTask(); next() runs step(), which hands the front item to the FileLoader, whose
 * completion or error event leads through advance() to the following item, and complete() closes
 * the batch and turns to the one at the front of the queue. taskId names the running batch and is
 * empty when idle. mItemSerial and mRequestedKey tell the handlers whether an event still belongs
 * to the item in progress.
 */
#include "core/GameBase/LoadMgr/BatchLoadTask.h"

#include <algorithm>
#include <cctype>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/Loadlevel.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::LoadMgr {

using common::Events::GameDispatcher;
using common::Events::MGEvents;
using common::Events::ParamEvent;
using Log::controller::SLOG;
using runtime::Value;
using VersionMgr::GetPath;

namespace {

std::string urlOf(const Value& item) {
    Value url = item.get("url");
    return url.isNullish() ? std::string() : url.toString();
}

// The text between the first and the second dot, lower-cased.
std::string secondPiece(const std::string& url) {
    // "ui/icon.PNG.bak" gives "png"; a name without a dot gives an empty text, which step() does
    // not have decoded.
    size_t first = url.find('.');
    if (first == std::string::npos) return "";
    size_t second = url.find('.', first + 1);
    std::string piece = url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    std::transform(piece.begin(), piece.end(), piece.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return piece;
}

}  // namespace

BatchLoadTask::BatchLoadTask() = default;

BatchLoadTask::~BatchLoadTask() {
    stopListeningToLoader();
    // listUrl is set only while the service is registered, so it also tells whether a bus listener
    // is left to take off.
    if (listUrl)
        if (auto bus = GameDispatcher::instance())
            bus->removeEventListener(MGEvents::Event_RequestLoadTask,
                                     runtime::Listener(this, &BatchLoadTask::onCreateLoadTask));
}

void BatchLoadTask::onRegist() {
    listUrl.emplace();
    GameDispatcher::addNotify(MGEvents::Event_RequestLoadTask, runtime::Listener(this, &BatchLoadTask::onCreateLoadTask));
}

void BatchLoadTask::onRemove() {
    listUrl.reset();
    GameDispatcher::removeNotify(MGEvents::Event_RequestLoadTask,
                                 runtime::Listener(this, &BatchLoadTask::onCreateLoadTask));
    // Nothing is in progress any more: a later registration starts its first request.
    taskId.clear();
    mRequestedKey.clear();
    stopListeningToLoader();
}

void BatchLoadTask::listenToLoader() {
    std::shared_ptr<FileLoader> loader = FileLoader::getInstance();
    loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &BatchLoadTask::textureLoaded));
    loader->addEventListener(FileLoader::LOAD_ERROR, runtime::Listener(this, &BatchLoadTask::itemFailed));
    mLoader = loader;
}

void BatchLoadTask::stopListeningToLoader() {
    if (auto loader = mLoader.lock()) {
        loader->removeEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &BatchLoadTask::textureLoaded));
        loader->removeEventListener(FileLoader::LOAD_ERROR, runtime::Listener(this, &BatchLoadTask::itemFailed));
    }
    mLoader.reset();
}

BatchLoadTask::Batch* BatchLoadTask::find(const std::string& id) {
    if (!listUrl) return nullptr;
    for (Batch& b : *listUrl)
        if (b.id == id) return &b;
    return nullptr;
}

void BatchLoadTask::copy(Value& target, const Value& source) {
    if (auto members = source.getMap())
        for (const auto& [name, value] : *members) target.set(name, value);
}

void BatchLoadTask::onCreateLoadTask(runtime::Event* e) {
    auto* request = dynamic_cast<ParamEvent*>(e);
    if (!request || !listUrl) return;
    const Value& param = request->param;
    if (param.isNullish()) return;
    std::string id = param.get("id").toString();
    std::shared_ptr<runtime::Array> list = param.get("list").getArray();
    // An id still queued or running is refused, as find() and complete() tell batches apart by id
    // alone; an empty list is dropped without a completion event.
    if (find(id) || !list || list->empty()) return;
    SLOG::DEBUG("此次任务加载任务长度：" + std::to_string(list->size()));
    Batch batch{id, {}};
    for (const Value& item : *list) {
        Value own = Value::object();
        copy(own, item);
        batch.items.push_back(std::move(own));
    }
    listUrl->push_back(std::move(batch));
    listenToLoader();
    if (taskId.empty()) next(id);
}

void BatchLoadTask::next(const std::string& id) {
    taskId = id;
    mStepAgain = true;
    // A file served from the cache completes inside the load call, which asks for
    // the next step again; the loop below takes it, so the stack stays flat.
    if (mStepping) return;
    mStepping = true;
    // Clears the flag even if step() throws; left set, it would make each later next() return
    // without loading.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{mStepping};
    while (mStepAgain) {
        mStepAgain = false;
        step();
    }
}

void BatchLoadTask::step() {
    if (!listUrl || taskId.empty()) return;
    Batch* batch = find(taskId);
    // Either advance() has popped the last item or the batch is gone; in both cases it counts as
    // finished.
    if (!batch || batch->items.empty()) {
        complete(taskId);
        return;
    }
    std::string url = urlOf(batch->items.front());
    std::string ext = secondPiece(url);
    bool decode = ext == "swf" || ext == "png" || ext == "jpg" || ext == "jpeg";
    try {
        // Thrown to share the catch below, so a missing url is reported and skipped like a load
        // that throws.
        if (url.empty()) throw runtime::ArgumentError("no url");
        // Set before load(), because a cached file reports back inside that call and
        // isCurrentItem() compares against this key.
        mRequestedKey = GetPath::relativelyPath(GetPath::truePath(url));
        // Nothing is run as code: the loader decodes pictures only, anything else ends in LOAD_ERROR.
        FileLoader::getInstance()->load(url, FileLoader::Callback(), Loadlevel::MID, decode, Value::null());
    } catch (const std::exception& e) {
        SLOG::ERROR("BatchLoadTask: item \"" + url + "\" of batch " + taskId + " cannot be loaded: " + e.what());
        GameDispatcher::sendNotify(MGEvents::Event_LoadError, Value::object({{"id", taskId}, {"url", url}}));
        advance();
    }
}

// The loader is shared, so its events may concern files others asked for. An event counts if its
// url is the front item's as written or the key from step(); an empty key matches nothing.
bool BatchLoadTask::isCurrentItem(const std::string& url) {
    if (!listUrl || taskId.empty()) return false;
    Batch* batch = find(taskId);
    if (!batch || batch->items.empty()) return false;
    return url == urlOf(batch->items.front()) || (!mRequestedKey.empty() && url == mRequestedKey);
}

// Also called for the last item: with two items the first call leaves one to load, the second
// leaves none, and the step that follows then completes the batch. After onRemove() taskId is
// empty and nothing restarts.
void BatchLoadTask::advance() {
    ++mItemSerial;
    mRequestedKey.clear();
    if (Batch* batch = find(taskId))
        if (!batch->items.empty()) batch->items.pop_front();
    if (!taskId.empty()) next(taskId);
}

void BatchLoadTask::textureLoaded(runtime::Event* e) {
    auto* done = dynamic_cast<ParamEvent*>(e);
    if (!done) return;
    std::string url = done->param.get("url").toString();
    if (!isCurrentItem(url)) return;
    // The url alone cannot show that a listener moved the batch on, since the next item may carry
    // the same url; advancing again would then drop that item unloaded.
    uint64_t item = mItemSerial;
    GameDispatcher::sendNotify(MGEvents::Event_ItemLoadComplete,
                               Value::object({{"id", taskId}, {"url", url}, {"content", done->param.get("content")}}));
    // A listener may have removed the service, or completed this item again from the cache.
    if (item != mItemSerial || !isCurrentItem(url)) return;
    advance();
}

void BatchLoadTask::itemFailed(runtime::Event* e) {
    auto* failed = dynamic_cast<ParamEvent*>(e);
    if (!failed) return;
    std::string url = failed->param.toString();
    if (!isCurrentItem(url)) return;
    uint64_t item = mItemSerial;
    SLOG::ERROR("BatchLoadTask: \"" + url + "\" of batch " + taskId + " failed to load; the batch goes on");
    GameDispatcher::sendNotify(MGEvents::Event_LoadError, Value::object({{"id", taskId}, {"url", url}}));
    if (item != mItemSerial || !isCurrentItem(url)) return;
    advance();
}

void BatchLoadTask::complete(const std::string& id) {
    std::string finished = id;  // `id` may refer to taskId, which changes below
    if (listUrl)
        listUrl->erase(std::remove_if(listUrl->begin(), listUrl->end(), [&](const Batch& b) { return b.id == finished; }),
                       listUrl->end());
    // State is cleared and the batch removed before the announcement, so a listener can request
    // the same id again.
    taskId.clear();
    ++mItemSerial;
    mRequestedKey.clear();
    GameDispatcher::sendNotify(MGEvents::Event_AllLoadComplete, Value::object({{"id", finished}}));
    SLOG::DEBUG("批Load完成：" + finished);
    // Read after the announcement, as listeners may have added batches or removed the service.
    // This runs inside the loop of next(), so the call below only marks another step.
    if (listUrl && !listUrl->empty()) taskId = listUrl->front().id;
    if (taskId.empty())
        SLOG::DEBUG("没有后续批了");
    else
        next(taskId);
}

}  // namespace GameBase::LoadMgr
