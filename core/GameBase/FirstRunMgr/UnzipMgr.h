#pragma once
// The first-run test (is the bundle's resource version newer than the local
// store's, or has the store none?) and the extraction of the bundle's asset
// archive "Assets.zip" into the local store in slices of TIME_CELL ms, the
// root "main_.ver" held back until saveMaxVerFile(). The boot flow only asks the
// test; the extraction is there for a flow that ships the archive.
//
// Archive entries are written only below the local store's "Assets/" folder:
// a name that is absolute, holds "..", a backslash or a colon, or lies outside
// "Assets/" is refused and logged. Entries are inflated to at most
// MAX_ENTRY_BYTES; a damaged archive ends the extraction with a log line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class ByteArray;
class Timer;
}  // namespace runtime

namespace GameBase::FirstRunMgr {

class UnzipMgr : public runtime::EventDispatcher {
    VELMORA_SINGLETON(UnzipMgr, Ref, GetInstance, Process)
public:
    // Ending only drops it.
    void endSingleton() {}
    static constexpr const char* MaxVerFileName = "main_.ver";
    static constexpr const char* ZipFileName = "Assets.zip";
    static constexpr double TIME_CELL = 50;
    static constexpr uint64_t MAX_ENTRY_BYTES = 64u * 1024u * 1024u;

    UnzipMgr();
    ~UnzipMgr() override;
    std::string className() const override { return "UnzipMgr"; }

    void setLogFunc(std::function<void(const std::string&)> log) { _logFun = std::move(log); }
    bool IsNeedUnzipAssets();
    // False (with a log line) when the archive cannot be opened.
    bool Start();
    void saveMaxVerFile();
    void Dispose();

    int32_t totalEntryLength() const { return _TotalEntryLength; }
    // One slice of work (the timer's tick).
    void onTick();
    // Names refused so far.
    const std::vector<std::string>& refused() const { return mRefused; }

private:
    struct Entry {
        uint64_t index;
        std::string name;
        bool directory;
    };
    void Log(const std::string& text);
    void finish();

    std::shared_ptr<runtime::Timer> _ZipTimer;
    void* _Reader = nullptr;  // zip_t*
    std::vector<Entry> _ZipEntryList;
    int32_t _TotalEntryLength = 0;
    std::shared_ptr<runtime::ByteArray> _maxVerFileData;
    std::string _maxVerFilePath;
    std::function<void(const std::string&)> _logFun;
    std::vector<std::string> mRefused;
};

}  // namespace GameBase::FirstRunMgr
