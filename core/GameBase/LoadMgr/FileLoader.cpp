/*
 * Loads files from disk or the web into a size-limited cache of read-only bytes and hands each
 * result to the callbacks waiting for its key, or to COMPLETE listeners when there are none.
 * Urgent requests are read at once on streams of their own; the others wait in queues by level and
 * run one at a time, with _currentLoadingObj as the job and __isCommonLoading as the busy flag.
 * Local files come through the shared _fileStream, web files and decoding through the
 * CommonLoader. A queued job that ends clears the flag and calls nextLoad(), which holds back
 * while urgent reads are open.
 */
#include "core/GameBase/LoadMgr/FileLoader.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/FileLoaderChannelAsks.h"
#include "core/GameBase/LoadMgr/FileLoaderLogAsks.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::LoadMgr {

using common::Events::ParamEvent;
using Config::ConfigManager;
using runtime::ByteArray;
using runtime::Value;
using VersionMgr::GetPath;

namespace {

std::string txt(int32_t n) { return Config::LanguageConfig::textOrNumber(n); }

std::string osFolder() {
    switch (ConfigManager::OSType) {
        case ConfigManager::OS_IOS: return "IOS";
        case ConfigManager::OS_ANDROID: return "ANDROID";
        case ConfigManager::OS_OTHER:
        case ConfigManager::OS_WINDOWS: return "WIN";
        default: return "";
    }
}

// The edition's channel is channel 1, whose folder is "common".
std::string defaultOsAssetsFilePath(const std::string& path, bool) { return "OSAssets/" + osFolder() + "/common/" + path; }

// Searches the whole string, not just its start, because a resolved path can carry a prefix before
// the address.
bool isWebAddress(const std::string& path) {
    return path.find("http://") != std::string::npos || path.find("https://") != std::string::npos;
}

}  // namespace

// Without a provided channel source both values of defaultChannel give the same path: on Android
// "a.png" becomes "OSAssets/ANDROID/common/a.png".
std::string FileLoader::toOSAssetsFilePath(const std::string& path, bool defaultChannel) {
    using Channel = common::Seams::Seam<FileLoaderChannelAsks>;
    return Channel::provided() ? Channel::ask().osAssetsFilePath(path, defaultChannel)
                               : defaultOsAssetsFilePath(path, defaultChannel);
}

// Goes up when a loader is built or destroyed and when its storage is cleared as a whole; dropping
// single entries leaves it alone.
uint64_t FileLoader::sStorageGeneration = 0;

FileLoader::FileLoader() {
    if (::common::Singleton<FileLoader>::slot()) throw runtime::Error("FileLoader multi_construct");
    ++sStorageGeneration;
    _fileStream = std::make_shared<runtime::FileStream>();
    _fileStream->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &FileLoader::onFileLoaded));
    _fileStream->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &FileLoader::onFileLoadError));
    _commonLoader = std::make_shared<CommonLoader>();
    _commonLoader->log = [this](const std::string& t) { debug(t); };
    _commonLoader->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &FileLoader::loaderCompleted));
    _commonLoader->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &FileLoader::onFileLoadError));
    // The common loader's network errors end a job as its I/O errors do.
    _commonLoader->addEventListener("networkError", runtime::Listener(this, &FileLoader::onFileLoadError));
    // Kept apart from the load errors, since a decode error is not retried.
    _commonLoader->addEventListener(CommonLoader::DECODE_ERROR, runtime::Listener(this, &FileLoader::onDecodeError));
}

FileLoader::~FileLoader() {
    // Expires the watches, so functions already posted to the event loop return without touching
    // this object.
    mLife.clear();
    ++sStorageGeneration;
}

void FileLoader::debug(const std::string& text) {
    if (common::Seams::Seam<FileLoaderLogAsks>::provided())
        common::Seams::Seam<FileLoaderLogAsks>::ask().debug(text);
    else
        runtime::trace(text);
}

void FileLoader::logAdd(const std::string& text) {
    if (common::Seams::Seam<FileLoaderLogAsks>::provided())
        common::Seams::Seam<FileLoaderLogAsks>::ask().logAdd(text);
    else
        runtime::trace(text);
}

void FileLoader::emit(runtime::Event& e) {
    // Each listener is guarded by the dispatcher: a faulty one cannot stall the queues.
    dispatchEvent(e);
}

void FileLoader::store(const std::string& key, const std::shared_ptr<ByteArray>& bytes) {
    // One array is shared by the cache, the callers and the decoder, which reads it on the worker
    // without a copy because it is read-only.
    bytes->setReadOnly(true);
    // An older entry under the key goes first, or its bytes would be counted twice: replacing 300
    // bytes with 500 must raise mStoredBytes by 200.
    clearFileStorage(key);
    mUseOrder.push_front(key);
    _fileStorage[key] = Stored{bytes, bytes->length(), mUseOrder.begin()};
    mStoredBytes += bytes->length();
    evictBeyondLimit(key);
}

// Counts as a use: the key moves to the front of mUseOrder. splice() moves the list node itself,
// so the iterator kept in the entry stays valid.
std::shared_ptr<ByteArray> FileLoader::stored(const std::string& key) {
    auto it = _fileStorage.find(key);
    if (it == _fileStorage.end()) return nullptr;
    mUseOrder.splice(mUseOrder.begin(), mUseOrder, it->second.use);
    return it->second.bytes;
}

// Drops entries from the least recently used end. With a limit of 100 and sizes 60 (newest), 30
// and 40 (oldest), the total of 130 falls to 90 by dropping the oldest, and the loop stops.
void FileLoader::evictBeyondLimit(const std::string& keep) {
    while (mStoredBytes > mStorageLimit && !mUseOrder.empty()) {
        // The entry just stored stays even alone above the limit: its caller is about to use it.
        if (mUseOrder.back() == keep) break;
        clearFileStorage(mUseOrder.back());
    }
}

void FileLoader::setStorageLimit(size_t bytes) {
    mStorageLimit = bytes;
    // The most recently used entry is kept even when it alone exceeds the new limit, so a limit of
    // 0 still leaves one entry.
    evictBeyondLimit(mUseOrder.empty() ? std::string() : mUseOrder.front());
}

// Callbacks take the place of the event: COMPLETE is emitted only when no callback was waiting
// under the key. Either may destroy the loader, so callers hold a watch across this call.
void FileLoader::deliver(const std::string& key, const Value& content) {
    if (excuteCallbacks(key, content)) return;
    ParamEvent done(runtime::Event::COMPLETE, Value::object({{"url", key}, {"content", content}}));
    emit(done);
}

void FileLoader::load(const std::string& path, const Callback& callback, double level, bool decode,
                      const Value& domain) {
    // Written as a negated range so that NaN is refused too.
    if (!(level >= 0 && level <= 5)) throw runtime::Error(txt(1134));
    if (callback) addCallback(path, callback);
    std::shared_ptr<ByteArray> cached = stored(path);
    // Cached bytes still go through the queue when a picture is wanted; reauestLoader() then
    // decodes them without reading the file again.
    if (!cached || decode) {
        std::string resolved = GetPath::truePath(path);
        std::string key = GetPath::relativelyPath(path);
        // Fractions are cut off: 2.7 joins queue 2, and 0.5 counts as urgent.
        int32_t queue = runtime::toInt32(level);
        if (queue == 0) {
            urgentLoad(resolved, key);
        } else {
            _loadQueue[static_cast<size_t>(queue)].push_back(Job{resolved, decode, level, domain, 0, key});
            // During urgent reads the job just waits, and the last urgentFinished() starts the
            // queues. If a queued job is running, nextLoad() returns at its busy check.
            if (!_urgentLoad) nextLoad();
        }
        return;
    }
    // Runs inside load(), so the callback can be called before load() returns.
    deliver(path, Value(cached));
}

// Lower levels go first. With A then B in queue 1 and C in queue 2, the order is B, A, C.
std::optional<FileLoader::Job> FileLoader::PopFirstPriorityObj() {
    for (auto& queue : _loadQueue) {
        if (queue.empty()) continue;
        Job job = std::move(queue.back());  // the most recent of a level goes first
        queue.pop_back();
        return job;
    }
    return std::nullopt;
}

// Starts at most one queued job, and is called after each one ends. With the queues empty it emits
// ALL_COMPLETE, so that event can come many times in a loader's life.
void FileLoader::nextLoad() {
    if (_urgentLoad) {
        __isCommonLoading = false;
        debug("urgent load");
        return;
    }
    if (__isCommonLoading) {
        debug(txt(1135));
        return;
    }
    std::optional<Job> job = PopFirstPriorityObj();
    if (!job) {
        debug(txt(1137));
        __isCommonLoading = false;
        runtime::Event all(ALL_COMPLETE);
        emit(all);
        return;
    }
    _currentLoadingObj = std::move(job);
    debug(txt(1136) + GetPath::relativelyPath(_currentLoadingObj->path));
    // The references passed on point into this copy, so they hold even if _currentLoadingObj is
    // replaced during the call.
    Job current = *_currentLoadingObj;
    reauestLoader(current.path, current.decode, current.domain);
}

// Reports the failure from the event loop instead of inside the failing call, so repeated attempts
// at a file that cannot be opened do not nest.
void FileLoader::failLater() {
    auto alive = mLife.watch();
    runtime::EventLoop::instance().post([this, alive] {
        if (!alive.expired()) onFileLoadError(nullptr);
    });
}

void FileLoader::reauestLoader(const std::string& path, bool decode, const Value& domain) {
    __isCommonLoading = true;
    // Only decode jobs look in the cache here; a job for plain bytes is read again even if the
    // file has been stored since it was queued.
    std::shared_ptr<ByteArray> cached = decode ? stored(GetPath::relativelyPath(path)) : nullptr;
    if (cached) {
        _commonLoader->decode(path, cached, domain);
    } else if (isWebAddress(path)) {
        // A web address arrives behind the bundle prefix that path resolution gave it.
        _commonLoader->load(path.substr(path.find("http")), decode, domain);
    } else {
        try {
            _fileStream->openAsync(runtime::File(path), runtime::FileMode::READ);
        } catch (const std::exception& e) {
            debug(path + ": " + e.what());
            failLater();
        }
    }
}

void FileLoader::onFileLoaded(runtime::Event*) {
    if (!_currentLoadingObj) return;
    auto bytes = std::make_shared<ByteArray>();
    _fileStream->readBytes(*bytes);
    _fileStream->close();
    Job job = *_currentLoadingObj;
    std::string key = job.key;
    // Stored before decoding, so loaderCompleted() finds the key present, and onDecodeError() can
    // remove it if the bytes prove damaged.
    store(key, bytes);
    if (job.decode) {
        _commonLoader->decode(job.path, bytes, job.domain);
        return;
    }
    // Cleared before delivery so that a callback's load() can start the next job itself; the
    // nextLoad() below then stops at the busy check.
    __isCommonLoading = false;
    auto alive = mLife.watch();
    deliver(key, Value(bytes));
    if (alive.expired()) return;
    debug(txt(1133) + key);
    nextLoad();
}

void FileLoader::loaderCompleted(runtime::Event* e) {
    auto* done = dynamic_cast<ParamEvent*>(e);
    if (!done) return;
    // Taken from the job because the common loader reports the url it was given, which for web
    // files has lost its prefix.
    std::string key =
        _currentLoadingObj ? _currentLoadingObj->key : GetPath::relativelyPath(done->param.get("url").toString());
    __isCommonLoading = false;
    // Local files were stored by onFileLoaded(), so this mainly serves web downloads. It keeps the
    // raw "data", never the decoded picture.
    if (!_fileStorage.count(key))
        if (auto data = done->param.get("data").as<ByteArray>()) store(key, data);
    auto alive = mLife.watch();
    deliver(key, done->param.get("content"));
    if (alive.expired()) return;
    nextLoad();
}

// Ends or retries the current job for disk, web and posted open failures alike. The event is not
// read, and failLater() passes null.
void FileLoader::onFileLoadError(runtime::Event*) {
    std::string p = _currentLoadingObj ? _currentLoadingObj->path : "unknown path";
    debug(p + " load error !");
    std::string key = _currentLoadingObj ? _currentLoadingObj->key : GetPath::relativelyPath(p);
    if (!_currentLoadingObj) {
        ParamEvent failed(LOAD_ERROR, Value(key));
        emit(failed);
        return;
    }
    // reload starts at 0 and permits three retries, so a file is tried four times before
    // LOAD_ERROR. The busy flag stays set meanwhile, so no other queued job slips in between.
    if (_currentLoadingObj->reload < 3) {
        ++_currentLoadingObj->reload;
        Job again = *_currentLoadingObj;
        reauestLoader(again.path, again.decode, again.domain);
        return;
    }
    __isCommonLoading = false;
    auto alive = mLife.watch();
    // Replaces _currentLoadingObj, which is why key was copied above. The next job is thus under
    // way before listeners hear of this failure, and after the last job ALL_COMPLETE comes ahead
    // of LOAD_ERROR.
    nextLoad();
    if (alive.expired()) return;
    ParamEvent failed(LOAD_ERROR, Value(key));
    emit(failed);
}

void FileLoader::onDecodeError(runtime::Event* e) {
    std::string p;
    if (_currentLoadingObj)
        p = _currentLoadingObj->path;
    else if (auto* err = dynamic_cast<runtime::IOErrorEvent*>(e))
        p = err->text();
    debug(p + " decode error !");
    std::string key = _currentLoadingObj ? _currentLoadingObj->key : GetPath::relativelyPath(p);
    // The same bytes would fail again, so there is no retry, and the entry is dropped to make a
    // later request read the file afresh.
    clearFileStorage(key);
    __isCommonLoading = false;
    auto alive = mLife.watch();
    nextLoad();
    if (alive.expired()) return;
    ParamEvent failed(LOAD_ERROR, Value(key));
    emit(failed);
}

// Each urgent read has its own stream and id, so several can run side by side and next to a queued
// job, whose _fileStream they leave alone.
void FileLoader::urgentLoad(const std::string& resolved, const std::string& key) {
    uint64_t id = mNextUrgent++;
    auto stream = std::make_shared<runtime::FileStream>();
    stream->addEventListener(runtime::Event::COMPLETE,
                             runtime::Listener([this, id](runtime::Event*) { urgentFinished(id, true); }));
    // A failed urgent read ends like any failed read, and the queues go on.
    stream->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                             runtime::Listener([this, id](runtime::Event*) { urgentFinished(id, false); }));
    // Registered before opening, since urgentFinished() ignores ids it cannot find here.
    _urgentPath[id] = UrgentRead{stream, resolved, key};
    _urgentLoad = true;
    try {
        stream->openAsync(runtime::File(resolved), runtime::FileMode::READ);
    } catch (const std::exception& e) {
        debug(resolved + ": " + e.what());
        auto alive = mLife.watch();
        runtime::EventLoop::instance().post([this, alive, id] {
            if (!alive.expired()) urgentFinished(id, false);
        });
    }
}

void FileLoader::urgentFinished(uint64_t id, bool ok) {
    auto it = _urgentPath.find(id);
    // The first ending reported for an id wins; a second one for the same read finds nothing and
    // is ignored.
    if (it == _urgentPath.end()) return;
    // Moved out before any callback runs, because a callback may start urgent reads that change
    // the map. The local also keeps the stream alive until this handler is done.
    UrgentRead read = std::move(it->second);
    _urgentPath.erase(it);
    const std::string& key = read.key;
    auto alive = mLife.watch();
    if (ok) {
        auto bytes = std::make_shared<ByteArray>();
        read.stream->readBytes(*bytes);
        read.stream->close();
        store(key, bytes);
        deliver(key, Value(bytes));
    } else {
        debug(read.path + " load error !");
        ParamEvent failed(LOAD_ERROR, Value(key));
        emit(failed);
    }
    if (alive.expired()) return;
    // Checked after delivery, so an urgent read started by a callback keeps the queues held.
    if (_urgentPath.empty()) {
        _urgentLoad = false;
        // A queued job still running calls nextLoad() itself when it ends.
        if (!__isCommonLoading) nextLoad();
    }
}

// Reads within the call, bypassing queues, callbacks and events. Candidates are tried in order:
// the channel's folder, the default channel's folder, then the plain path, which is not checked
// for existence here.
std::shared_ptr<ByteArray> FileLoader::readFile(const std::string& path) {
    if (std::shared_ptr<ByteArray> cached = stored(path)) {
        // The array is shared, so an earlier reader may have left its position anywhere.
        cached->setPosition(0);
        return cached;
    }
    std::optional<runtime::File> chosen;
    for (bool defaultChannel : {false, true}) {
        try {
            runtime::File f = getTruePathFile(path, true, defaultChannel);
            if (f.exists()) {
                chosen = f;
                break;
            }
        } catch (const runtime::Error&) {
            // not a usable candidate
        }
    }
    if (!chosen) chosen = getTruePathFile(path, false, false);
    std::shared_ptr<ByteArray> bytes = common::File::FileUtil::readToByteArray(&*chosen);
    store(path, bytes);
    bytes->setPosition(0);
    return bytes;
}

runtime::File FileLoader::getTruePathFile(const std::string& path, bool inChannelFolder, bool defaultChannel) {
    std::string p = path;
    if (inChannelFolder) p = toOSAssetsFilePath(path, defaultChannel);
    std::string resolved = GetPath::truePath(p);
    const std::string& webRoot = ConfigManager::WebServRoot;
    // An empty root must be skipped: find() would match it at position 0 and put the home folder
    // in front of every path.
    if (!webRoot.empty()) {
        auto at = resolved.find(webRoot);
        // Turns a web path into a local one: with root "W/" and home "H/", "W/a/b" becomes
        // "H/a/b".
        if (at != std::string::npos) resolved.replace(at, webRoot.size(), ConfigManager::RUN_TIME_HOME_DIR);
    }
    return runtime::File(resolved);
}

// With bytes it saves them and returns the cached copy; with null it reads, from the cache first
// and then from the file.
std::shared_ptr<ByteArray> FileLoader::ReadOrSaveSDFile(const std::string& path, const std::shared_ptr<ByteArray>& bytes) {
    // The data folder holds the game's own state files under fixed names; a name
    // that could lead elsewhere (from a table or the server) is refused.
    if (!GetPath::isSafeRelative(path)) {
        debug("ReadOrSaveSDFile refused \"" + path + "\": not a plain name inside the data folder");
        throw runtime::ArgumentError("Error #2004: One of the parameters is invalid.", 2004);
    }
    std::string file = GetPath::SDCardPath(path);
    if (bytes) {
        // The cache keeps its own read-only copy; the caller's array stays the caller's.
        auto copy = std::make_shared<ByteArray>(bytes->data());
        store(path, copy);
        common::File::FileUtil::quietSave(*copy, file);
    } else if (!stored(path)) {
        std::shared_ptr<ByteArray> read;
        if (common::File::FileUtil::exist(file)) {
            runtime::File f(file);
            read = common::File::FileUtil::readToByteArray(&f);
        } else {
            // A missing file is cached as an empty array, so later calls return that without
            // looking at the disk until the entry is replaced or dropped.
            read = std::make_shared<ByteArray>();
        }
        store(path, read);
        return read;
    }
    // Not null here: the entry was either found just above or just stored, and store() does not
    // evict the key it adds.
    return stored(path);
}

// Looks the path up exactly as given, whereas hasStorage() and getStorage() turn it into its
// relative form first.
bool FileLoader::isExist(const std::string& path) const { return _fileStorage.count(path) != 0; }

bool FileLoader::hasStorage(const std::string& path) const {
    return _fileStorage.count(GetPath::relativelyPath(path)) != 0;
}

// Does not count as a use, so an entry read only this way still ages towards eviction. The
// returned pointer keeps the bytes alive if the entry is dropped.
std::shared_ptr<ByteArray> FileLoader::getStorage(const std::string& path) const {
    auto it = _fileStorage.find(GetPath::relativelyPath(path));
    return it == _fileStorage.end() ? nullptr : it->second.bytes;
}

bool FileLoader::clearFileStorage(const std::string& path) {
    auto it = _fileStorage.find(path);
    if (it == _fileStorage.end()) return false;
    // Uses the size recorded at storing, so the total always gives back exactly what was added.
    mStoredBytes -= it->second.size;
    // The path argument may refer to this very list node, as it does during eviction, so it must
    // not be read after this line.
    mUseOrder.erase(it->second.use);
    _fileStorage.erase(it);
    return true;
}

void FileLoader::clearAllFileStorage() {
    ++sStorageGeneration;
    _fileStorage.clear();
    mUseOrder.clear();
    mStoredBytes = 0;
    // Waiting callbacks go too, while queued jobs stay; their results then arrive as COMPLETE
    // events unless new callbacks are added.
    _callBackList.clear();
}

// Counts waiting jobs only, not the one in progress or the urgent reads.
int32_t FileLoader::loadQueueLength() const {
    size_t n = 0;
    for (const auto& q : _loadQueue) n += q.size();
    return static_cast<int32_t>(n);
}

// A function already waiting for the path is not added again, so two requests with it lead to one
// call.
void FileLoader::addCallback(const std::string& path, const Callback& fn) {
    auto& list = _callBackList[path];
    for (const Callback& c : list)
        if (c == fn) return;
    list.push_back(fn);
}

// May leave an empty list behind, which excuteCallbacks() treats like a missing one.
bool FileLoader::removeCallback(const std::string& path, const Callback& fn) {
    auto it = _callBackList.find(path);
    if (it == _callBackList.end()) return false;
    for (auto c = it->second.begin(); c != it->second.end(); ++c)
        if (*c == fn) {
            it->second.erase(c);
            return true;
        }
    return false;
}

std::vector<FileLoader::Callback> FileLoader::getCallback(const std::string& path) const {
    auto it = _callBackList.find(path);
    return it == _callBackList.end() ? std::vector<Callback>() : it->second;
}

bool FileLoader::excuteCallbacks(const std::string& path, const Value& content) {
    auto it = _callBackList.find(path);
    if (it == _callBackList.end() || it->second.empty()) return false;
    auto alive = mLife.watch();
    // Functions added to this list while it runs are called too.
    for (;;) {
        // Looked up anew each round, since a callback may change the map or clear it through
        // clearAllFileStorage().
        auto list = _callBackList.find(path);
        if (list == _callBackList.end() || list->second.empty()) break;
        Callback fn = list->second.front();
        // Removed before the call, so each registration is used once and the callback is free to
        // change the list.
        list->second.erase(list->second.begin());
        runtime::guard([&path] { return "a load callback of " + path; }, [&] { fn(content); });
        // Leaves without touching members; the result is still true, which keeps deliver() from
        // emitting on a destroyed loader.
        if (alive.expired()) break;
    }
    return true;
}

}  // namespace GameBase::LoadMgr
