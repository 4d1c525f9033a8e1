#pragma once
// The one road by which the client reads its data files and assets: synchronous
// whole-file reads for the table readers (readFile), background loads through
// six priority queues, one job at a time (load), a storage cache of every byte
// array read, and small files of the data folder (ReadOrSaveSDFile).
//
// Cached byte arrays are shared read-only by every holder; dropping them from
// the cache never empties them under another holder. The cache holds at most
// storageLimit() bytes: beyond that the entries used least recently are dropped
// (a later request reads the file again). Every load ends in its
// callbacks, a "complete" event or "LOAD_ERROR" (failed urgent reads and HTTP
// network errors included), so the queues never stall.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class ByteArray;
class File;
class FileStream;
}  // namespace runtime

namespace GameBase::LoadMgr {

class CommonLoader;

class FileLoader : public runtime::EventDispatcher {
    VELMORA_SINGLETON(FileLoader, Shared, getInstance, Process)
public:
    // Ending only drops it, with its cache and queues.
    void endSingleton() {}
    static constexpr const char* ALL_COMPLETE = "ALL_COMPLETE";
    static constexpr const char* LOAD_ERROR = "LOAD_ERROR";

    // Receives the content: the ByteArray of a raw load, the decoded content of a decode job.
    using Callback = runtime::Delegate<const runtime::Value&>;

    // The channel bridge's answer (FileLoaderChannelAsks) when provided, else the built-in folder.
    static std::string toOSAssetsFilePath(const std::string& path, bool defaultChannel);

    static constexpr size_t DEFAULT_STORAGE_LIMIT = 64u * 1024u * 1024u;

    // Throws "FileLoader multi_construct" when the singleton exists.
    FileLoader();
    ~FileLoader() override;

    std::string className() const override { return "FileLoader"; }

    // Throws (text 1134) for a level outside 0..5.
    void load(const std::string& path, const Callback& callback = Callback(), double level = 2, bool decode = false,
              const runtime::Value& domain = runtime::Value::null());
    // The cached bytes of `path`, else the file read whole (channel folders first),
    // cached and rewound. Throws when it exists nowhere.
    std::shared_ptr<runtime::ByteArray> readFile(const std::string& path);
    // Writes `bytes` (when given) to the data folder and the cache, else reads the
    // file once (empty when missing); returns the cached entry. A path that is not
    // a plain relative name inside the data folder (empty, absolute, "..", "\\",
    // ":") is refused with ArgumentError and a debug line.
    std::shared_ptr<runtime::ByteArray> ReadOrSaveSDFile(const std::string& path,
                                                         const std::shared_ptr<runtime::ByteArray>& bytes = nullptr);
    runtime::File getTruePathFile(const std::string& path, bool inChannelFolder, bool defaultChannel);
    bool isExist(const std::string& path) const;
    bool hasStorage(const std::string& path) const;
    std::shared_ptr<runtime::ByteArray> getStorage(const std::string& path) const;
    // Forgets the entry; other holders keep their bytes.
    bool clearFileStorage(const std::string& path);
    // Forgets every entry and every waiting callback.
    void clearAllFileStorage();
    // Raised by every loader made or ended and every clearAllFileStorage(): a reader that
    // remembers a file it could not read looks for it again once this changed.
    static uint64_t storageGeneration() { return sStorageGeneration; }
    int32_t loadQueueLength() const;

    // Bytes held by the cache, and its limit (dropping entries at once when lowered).
    size_t storedBytes() const { return mStoredBytes; }
    size_t storageLimit() const { return mStorageLimit; }
    void setStorageLimit(size_t bytes);

    void addCallback(const std::string& path, const Callback& fn);
    // Takes a waiting callback back (a caller that heard its load fail); false when not waiting.
    bool removeCallback(const std::string& path, const Callback& fn);
    std::vector<Callback> getCallback(const std::string& path) const;
    bool excuteCallbacks(const std::string& path, const runtime::Value& content);

    void debug(const std::string& text);
    void logAdd(const std::string& text);

    // Whether a queued job is in flight / urgent reads are outstanding.
    bool isCommonLoading() const { return __isCommonLoading; }
    bool isUrgentLoading() const { return _urgentLoad; }

private:
    struct Job {
        std::string path;
        bool decode = false;
        double level = 0;
        runtime::Value domain;
        int32_t reload = 0;
        // The name asked for, which deliveries and failures carry: the resolved
        // path keeps no trace of it when it lies outside the asset folder.
        std::string key;
    };
    struct Stored {
        std::shared_ptr<runtime::ByteArray> bytes;
        size_t size = 0;
        std::list<std::string>::iterator use;  // place in mUseOrder
    };
    struct UrgentRead {
        std::shared_ptr<runtime::FileStream> stream;
        std::string path;
        std::string key;
    };

    void nextLoad();
    std::optional<Job> PopFirstPriorityObj();
    void reauestLoader(const std::string& path, bool decode, const runtime::Value& domain);
    void onFileLoaded(runtime::Event* e);
    void onFileLoadError(runtime::Event* e);
    void loaderCompleted(runtime::Event* e);
    void onDecodeError(runtime::Event* e);
    void urgentLoad(const std::string& resolved, const std::string& key);
    void urgentFinished(uint64_t id, bool ok);
    void deliver(const std::string& key, const runtime::Value& content);
    void store(const std::string& key, const std::shared_ptr<runtime::ByteArray>& bytes);
    // The entry under `key`, marked as used now; null when there is none.
    std::shared_ptr<runtime::ByteArray> stored(const std::string& key);
    void evictBeyondLimit(const std::string& keep);
    void emit(runtime::Event& e);
    void failLater();

    static uint64_t sStorageGeneration;
    std::shared_ptr<runtime::FileStream> _fileStream;
    std::shared_ptr<CommonLoader> _commonLoader;
    std::map<std::string, std::vector<Callback>> _callBackList;
    std::map<std::string, Stored> _fileStorage;
    std::list<std::string> mUseOrder;  // most recently used first
    size_t mStoredBytes = 0;
    size_t mStorageLimit = DEFAULT_STORAGE_LIMIT;
    bool _urgentLoad = false;
    bool __isCommonLoading = false;
    std::optional<Job> _currentLoadingObj;
    std::array<std::vector<Job>, 6> _loadQueue;
    std::map<uint64_t, UrgentRead> _urgentPath;
    uint64_t mNextUrgent = 1;
    // Work posted to the main loop and code after a dispatch check it: a listener may destroy the loader.
    runtime::Subscriptions mLife;
};

}  // namespace GameBase::LoadMgr
