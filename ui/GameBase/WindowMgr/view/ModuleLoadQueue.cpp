/*
 * Runs load batches one at a time. enqueue appends, advance loops over startNext, and startNext
 * sends a batch to startLayout or startTextures by the extension of its first path. Both routes
 * end in finish, directly or through fail, and finish starts the next batch if this one is still
 * sCurrent. Handlers given to the loaders hold the batch weakly, while sStarted keeps it alive
 * until it ends. The template functions sit on top: loadClass enqueues layout batches, counts
 * their files in _classNum, and the waiting functions run once that count is down to zero.
 */
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <pugixml.hpp>
#include <utility>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/Loading.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

namespace GameBase::WindowMgr::view {

using GameBase::AssetsMgr::GAssetsMgr;
using GameBase::LoadMgr::FileLoader;
using GameBase::Log::controller::SLOG;
using runtime::Value;

namespace {

// "a/Main.UI" gives "ui"; a path without a dot comes back whole, in lower case. The unsigned char
// parameter matters because tolower is undefined for negative char values.
std::string queueExtension(const std::string& path) {
    auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? path : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The size test comes first because the subtraction would wrap for a text shorter than the tail.
// Case counts here, unlike in queueExtension: "a.XML" does not end with "xml".
bool queueEndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The path of a loader's "LOAD_ERROR" (a text) or "complete" (a record) event.
std::string queueEventUrl(runtime::Event* e) {
    auto* p = dynamic_cast<common::Events::ParamEvent*>(e);
    if (!p) return std::string();
    return p->param.isString() ? p->param.toString() : p->param.get("url").toString();
}

void queueReport(const std::string& line) {
    runtime::trace(line);
    SLOG::ERROR(line);
}

// Callbacks into view code never stop the queue.
template <class F>
void queueGuarded(const char* what, F&& f) {
    // Callers go on to finish the batch after the callback. A throw passing through here would
    // skip that step and leave the queue standing on the batch.
    try {
        f();
    } catch (const std::exception& e) {
        queueReport(std::string("[ModuleLoadQueue] ") + what + " threw: " + e.what());
    }
}

// Its address is what identifies the callbacks; the value is not read.
char kQueueDelivered = 0;  // identity of a batch's loader callbacks, with the batch as receiver

}  // namespace

// One started batch. It ends once: arrived, failed, or dropped by a reset.
struct ModuleLoadQueue::Active {
    Batch batch;
    bool layout = false;
    // The loader handlers test this first, so an event that comes after the end changes nothing.
    bool ended = false;
    std::vector<std::string> pending;  // layout files not yet delivered
    runtime::Subscriptions subs;

    // The lambda holds the batch weakly, so a loader that keeps the callback does not keep the
    // batch alive. The receiver and identity given here must stay the same as in release, which
    // uses them to take the callback back.
    FileLoader::Callback delivered(const std::shared_ptr<Active>& self, const std::string& path) {
        std::weak_ptr<Active> weak = self;
        return FileLoader::Callback(
            [weak, path](const Value& content) {
                if (auto a = weak.lock()) onDelivered(a, path, content.as<runtime::ByteArray>());
            },
            this, &kQueueDelivered);
    }
    // Takes the loader callbacks of files still pending back.
    void release() {
        // Runs twice on a failure, from fail and again from finish; the second time pending is
        // empty and it returns early.
        subs.clear();
        if (pending.empty()) return;
        if (auto loader = FileLoader::getInstance()) {
            // Serves only as a key for removeCallback, so its body is empty.
            FileLoader::Callback key([](const Value&) {}, this, &kQueueDelivered);
            for (const auto& path : pending) loader->removeCallback(path, key);
        }
        pending.clear();
    }
};

void ModuleLoadQueue::enqueue(Batch batch) {
    ++sEnqueued;
    _loadqueue.push_back(std::move(batch));
    // While a batch is in flight the new one just waits; the finish of the running batch gets to
    // it through advance.
    if (!_moduleLoading) advance();
}

bool ModuleLoadQueue::moduleLoading() { return _moduleLoading; }

size_t ModuleLoadQueue::waitingBatches() { return _loadqueue.size(); }

bool ModuleLoadQueue::showLoadMask() {
    if (!OPEN_LOAD_MASK) return false;
    return std::any_of(_loadqueue.begin(), _loadqueue.end(), [](const Batch& b) { return b.showLoading; });
}

// Because the queue is marked idle, a batch enqueued right after this starts at once, even while
// the old one is still loading. sStarted then holds both.
void ModuleLoadQueue::clearModuleLoad() {
    _loadqueue.clear();
    _moduleLoading = false;
    // The batch in flight still reports, but its end starts nothing.
    sCurrent.reset();
}

void ModuleLoadQueue::advance() {
    // A batch that ends inside startNext gets here through finish. It only asks for another turn,
    // so with A, B and C all at hand the loop starts each from the same stack depth instead of
    // nesting C in B in A.
    if (sPumping) {
        sPumpAgain = true;
        return;
    }
    sPumping = true;
    do {
        // Cleared before the turn, not after it, or a request made during startNext would be lost
        // and the queue would stop.
        sPumpAgain = false;
        startNext();
    } while (sPumpAgain);
    sPumping = false;
}

void ModuleLoadQueue::startNext() {
    _moduleLoading = true;
    if (_loadqueue.empty()) {
        // The one place where the queue goes idle by itself. The mask comes down here and not
        // after each batch, so it stays up across a run of batches.
        _moduleLoading = false;
        if (OPEN_LOAD_MASK) common::uiComponents::Loading::Hide();
        return;
    }
    // Asked before the front batch is taken off, so that batch's own showLoading still counts.
    // After the pop, a lone batch could not bring the mask up.
    if (showLoadMask()) common::uiComponents::Loading::Show();
    auto active = std::make_shared<Active>();
    active->batch = std::move(_loadqueue.front());
    _loadqueue.pop_front();
    sCurrent = active;
    sStarted.push_back(active);
    // Must be handled before front() is called on the paths below. _moduleLoading is still true
    // during the callback, so a batch enqueued from it is appended and started by the loop.
    if (active->batch.urls.empty()) {
        active->ended = true;
        if (active->batch.onArrived) queueGuarded("batch callback", [&] { active->batch.onArrived({}); });
        finish(active);
        return;
    }
    // The first path decides for the whole batch, so layouts and textures must not be mixed in
    // one.
    active->layout = queueExtension(active->batch.urls.front()) == "ui";
    try {
        if (active->layout)
            startLayout(active);
        else
            startTextures(active);
    } catch (const std::exception& e) {
        // A throw while starting is reported under the first path, whichever file caused it. If
        // the batch had already ended, fail does nothing more.
        queueReport(std::string(LOAD_FAILED) + active->batch.urls.front() + ": " + e.what());
        fail(active, active->batch.urls.front());
    }
}

void ModuleLoadQueue::startLayout(const std::shared_ptr<Active>& active) {
    auto loader = FileLoader::getInstance();
    // onDelivered erases one entry per path, so a path given twice is waited for once and reaches
    // onFile once.
    for (const auto& url : active->batch.urls)
        if (std::find(active->pending.begin(), active->pending.end(), url) == active->pending.end())
            active->pending.push_back(url);
    std::weak_ptr<Active> weak = active;
    // Only the batch's own files end it; other requesters' failures are theirs.
    active->subs +=
        loader->addEventListener(FileLoader::LOAD_ERROR, runtime::Listener([weak](runtime::Event* e) {
                                     auto a = weak.lock();
                                     if (!a || a->ended) return;
                                     std::string url = queueEventUrl(e);
                                     if (std::find(a->pending.begin(), a->pending.end(), url) == a->pending.end())
                                         return;
                                     queueReport(std::string(LOAD_FAILED) + url);
                                     fail(a, url);
                                 }));
    // A "complete" for a pending file means the loader dropped our callback (its storage was cleared).
    active->subs += loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener([weak](runtime::Event* e) {
                                                 auto a = weak.lock();
                                                 if (!a || a->ended) return;
                                                 std::string url = queueEventUrl(e);
                                                 auto* p = dynamic_cast<common::Events::ParamEvent*>(e);
                                                 if (!p) return;
                                                 // The callback and this event may both report the
                                                 // same file. Whichever comes first erases the path
                                                 // from pending, and onDelivered ignores the other.
                                                 onDelivered(a, url, p->param.get("content").as<runtime::ByteArray>());
                                             }));
    // A file at hand can be delivered inside load, which erases it from active->pending; the loop
    // therefore walks a copy.
    const auto paths = active->pending;
    for (const auto& path : paths) {
        // Once the batch has ended, release has already run, so a callback registered now would
        // not be taken back.
        if (active->ended) break;
        loader->load(path, active->delivered(active, path), LAYOUT_LOAD_LEVEL);
    }
}

void ModuleLoadQueue::startTextures(const std::shared_ptr<Active>& active) {
    auto store = GAssetsMgr::getInstance();
    std::vector<Value> paths;
    for (const auto& url : active->batch.urls) paths.emplace_back(url);
    auto request = store->enqueue(Value::array(std::move(paths)));
    std::weak_ptr<Active> weak = active;
    request->setOnError(active->subs.bind([weak](const std::string& path) {
        auto a = weak.lock();
        if (!a || a->ended) return;
        queueReport(std::string(LOAD_FAILED) + path);
        fail(a, path);
    }));
    request->setProgress(active->subs.bind([weak](double ratio) {
        auto a = weak.lock();
        // Lower ratios are mere progress; exactly 1 means the whole request is in.
        if (!a || a->ended || ratio != 1) return;
        auto store = GAssetsMgr::getInstance();
        std::vector<std::string> counted;
        // For "a.png" and "a.xml" only the second is looked up, and its direct name is added if
        // the store holds the atlas.
        for (const auto& url : a->batch.urls) {
            if (!queueEndsWith(url, "xml")) continue;
            if (store->getTextureAtlas(url)) counted.push_back(store->getDirectName(Value(url)));
        }
        // Set before the callback, so a further progress or error call made while it runs is
        // dropped.
        a->ended = true;
        if (a->batch.onArrived) queueGuarded("batch callback", [&] { a->batch.onArrived(counted); });
        finish(a);
    }));
    // Also after a batch that ended inside the call: the store's open request is closed.
    store->loadQueue();
}

void ModuleLoadQueue::onDelivered(const std::shared_ptr<Active>& active, const std::string& path,
                                  const std::shared_ptr<runtime::ByteArray>& bytes) {
    if (active->ended) return;
    auto at = std::find(active->pending.begin(), active->pending.end(), path);
    if (at == active->pending.end()) return;
    // Erased before onFile runs, so a second report of this file from inside the callback finds
    // nothing to do.
    active->pending.erase(at);
    if (active->batch.onFile) queueGuarded("file callback", [&] { active->batch.onFile(bytes); });
    // The callback may have called reset, which empties pending and sets ended; without the second
    // test the batch would be finished again.
    if (active->pending.empty() && !active->ended) {
        active->ended = true;
        finish(active);
    }
}

// Of three files with one arrived and the second failing, the third's callback is taken back and
// onError runs once, with the second's path. Release comes before onError so that no file is
// delivered after the error.
void ModuleLoadQueue::fail(const std::shared_ptr<Active>& active, const std::string& path) {
    if (active->ended) return;
    active->ended = true;
    active->release();
    if (active->batch.onError) queueGuarded("error callback", [&] { active->batch.onError(path); });
    finish(active);
}

void ModuleLoadQueue::finish(const std::shared_ptr<Active>& active) {
    active->ended = true;
    active->release();
    // Callers pass a shared pointer of their own, not the element of sStarted or sCurrent itself,
    // so the batch outlives both being cleared here.
    std::erase(sStarted, active);
    // A batch cleared away or reset ends without starting another.
    if (sCurrent != active) return;
    sCurrent.reset();
    advance();
}

// --- class templates ---

void ModuleLoadQueue::loadClass(const std::vector<std::string>& paths, const runtime::Delegate<>& onDone,
                                const TemplateFailed& onError) {
    // A function already waiting is not added again, and the error function passed with the repeat
    // is dropped.
    if (onDone && std::none_of(_classCallBacks.begin(), _classCallBacks.end(),
                               [&](const Waiter& w) { return w.onDone == onDone; }))
        _classCallBacks.push_back(Waiter{onDone, onError});
    if (paths.empty()) return;
    Batch batch;
    for (const auto& path : paths) batch.urls.push_back(Config::ConfigManager::UI_FILE_PATH + path);
    // Raised before enqueue, because files at hand are delivered inside that call and count down
    // at once.
    _classNum += static_cast<int32_t>(paths.size());
    // Files of this request that neither arrived nor failed yet.
    auto outstanding = std::make_shared<int32_t>(static_cast<int32_t>(paths.size()));
    batch.onFile = [outstanding](const std::shared_ptr<runtime::ByteArray>& bytes) {
        --*outstanding;
        loadClassCompleted(bytes);
    };
    // With three paths and one arrived, _classNum and outstanding both stand at 2. The failure
    // takes those 2 off together, since the batch delivers nothing more, and leaves the counts of
    // other requests alone.
    batch.onError = [outstanding](const std::string& path) {
        if (sClassFailure.empty()) sClassFailure = path;
        _classNum -= *outstanding;
        *outstanding = 0;
        classesSettled();
    };
    enqueue(std::move(batch));
}

void ModuleLoadQueue::loadClassCompleted(const std::shared_ptr<runtime::ByteArray>& bytes) {
    try {
        // Thrown so that missing bytes take the same way as a parse error.
        if (!bytes) throw runtime::Error("delivered without bytes");
        std::shared_ptr<runtime::XML> xml = common::uiComponents::manager::CreatePanel::parse(*bytes);
        addClassObj(xml->root().attribute("name").as_string(), xml);
    } catch (const std::exception& e) {
        queueReport(std::string(TEMPLATE_FAILED) + e.what());
        // Here the text is the exception's message, while a load error stores the path. The first
        // failure is kept.
        if (sClassFailure.empty()) sClassFailure = e.what();
    }
    // Outside the try, so a template that fails to parse counts down too; otherwise the waiting
    // functions would never run.
    --_classNum;
    classesSettled();
}

void ModuleLoadQueue::classesSettled() {
    if (_classNum > 0) return;
    std::string failure;
    // Taken and cleared before any function runs, so a failure recorded meanwhile belongs to the
    // next pass.
    failure.swap(sClassFailure);
    // Functions added while these run are called in the same pass.
    while (!_classCallBacks.empty()) {
        // Moved out and popped before the call, because the function may add to this deque through
        // loadClass.
        Waiter waiter = std::move(_classCallBacks.front());
        _classCallBacks.pop_front();
        if (!failure.empty() && waiter.onError)
            queueGuarded("template error function", [&] { waiter.onError(failure); });
        else
            queueGuarded("template function", [&] { waiter.onDone(); });
    }
}

void ModuleLoadQueue::addClassObj(const std::string& name, const std::shared_ptr<runtime::XML>& xml) {
    if (!xml) return;
    _classDic.emplace(name, xml);
}

std::shared_ptr<engine::display::Sprite> ModuleLoadQueue::getClassSprite(const std::string& name) {
    auto found = _classDic.find(name);
    if (found == _classDic.end()) return nullptr;
    return common::uiComponents::manager::CreatePanel::getComponent2(found->second);
}

bool ModuleLoadQueue::hasClass(const std::string& name) { return _classDic.count(name) != 0; }

int32_t ModuleLoadQueue::classNum() { return _classNum; }

void ModuleLoadQueue::reset() {
    std::vector<std::shared_ptr<Active>> started;
    // Swapped out first, so the loop walks a list that nothing called from release can change.
    started.swap(sStarted);
    sCurrent.reset();
    for (const auto& active : started) {
        active->ended = true;
        active->release();
    }
    _loadqueue.clear();
    _moduleLoading = false;
    // With both flags down the next enqueue starts a loop of its own. sEnqueued and OPEN_LOAD_MASK
    // keep their values.
    sPumping = false;
    sPumpAgain = false;
    _classDic.clear();
    _classNum = 0;
    _classCallBacks.clear();
    sClassFailure.clear();
}

}  // namespace GameBase::WindowMgr::view
