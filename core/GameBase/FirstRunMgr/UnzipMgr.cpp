/*
 * Unpacks the asset archive found under the application's own folder into the local store, a slice
 * of entries per timer tick so that the event loop gets its turn in between. IsNeedUnzipAssets
 * compares the version numbers of the two places, Start opens the archive and lists its entries,
 * and onTick works through that list until finish releases timer and archive. The version file is
 * only kept in memory when its entry comes up; saveMaxVerFile writes it as a separate last step. A
 * run cut short before that step therefore leaves the old local number in place, and the version
 * check still asks for extraction.
 */
#include "core/GameBase/FirstRunMgr/UnzipMgr.h"

#include <optional>
#include <zip.h>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/FirstRunMgr/FirstRunEvent.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/utils/Timer.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::FirstRunMgr {
namespace {

// The first four bytes as a big-endian number; none when the file is missing or short.
std::optional<uint32_t> versionNumber(const std::string& path) {
    try {
        runtime::File file(path);
        if (!file.exists() || file.isDirectory()) return std::nullopt;
        runtime::ByteArray bytes = runtime::FileStream::readAll(file);
        if (bytes.length() < 4) return std::nullopt;
        return bytes.readUnsignedInt();
    } catch (const std::exception&) {
        // A read that throws counts the same as a missing file, so callers have one failure case
        // to handle.
        return std::nullopt;
    }
}

}  // namespace

UnzipMgr::UnzipMgr() = default;

UnzipMgr::~UnzipMgr() { Dispose(); }

void UnzipMgr::Log(const std::string& text) {
    if (_logFun) _logFun("UnzipMgr:" + text);
}

bool UnzipMgr::IsNeedUnzipAssets() {
    auto bundle = versionNumber("app:/" + std::string(MaxVerFileName));
    if (!bundle) return false;
    auto local = versionNumber(Config::ConfigManager::localStoreFolder() + MaxVerFileName);
    // An unreadable local number counts as none.
    if (!local) return true;
    // Strictly greater, compared as signed numbers: bundle 8 over local 7 unpacks, 7 over 7 does
    // not, and a value with the top bit set counts as negative.
    return static_cast<int32_t>(*bundle) > static_cast<int32_t>(*local);
}

// True means only that the timer is running; the entries are handled in later ticks. An archive
// without entries also starts, and its first tick finishes and reports 1.0.
bool UnzipMgr::Start() {
    Dispose();
    std::string path;
    try {
        path = runtime::File(std::string("app:/") + ZipFileName).nativePath();
    } catch (const std::exception& e) {
        Log(std::string("cannot open the archive: ") + e.what());
        return false;
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        Log("cannot open the archive " + path + " (libzip error " + std::to_string(error) + ")");
        return false;
    }
    _Reader = archive;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        std::string n = name ? name : "";
        // The archive index is kept because onTick reads entries by index; the name only decides
        // the target path. A trailing slash marks a folder.
        _ZipEntryList.push_back(Entry{static_cast<uint64_t>(i), n, !n.empty() && n.back() == '/'});
    }
    _TotalEntryLength = static_cast<int32_t>(_ZipEntryList.size());
    _ZipTimer = std::make_shared<runtime::Timer>(TIME_CELL, 0);
    _ZipTimer->addEventListener(runtime::TimerEvent::TIMER, runtime::Listener(this, &UnzipMgr::onTick));
    _ZipTimer->start();
    return true;
}

void UnzipMgr::onTick() {
    double start = runtime::getTimer();
    auto* archive = static_cast<zip_t*>(_Reader);
    // The clock is checked between entries only, so one large entry can overrun the slice.
    while (runtime::getTimer() - start < TIME_CELL) {
        if (_ZipEntryList.empty() || !archive) {
            finish();
            break;
        }
        // Taken from the back, so the archive's last entry is handled first. It leaves the list
        // before any check, which makes skipped and failed entries count as progress too.
        Entry entry = _ZipEntryList.back();
        _ZipEntryList.pop_back();
        if (entry.directory) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        // The size field means something only when its valid bit is set, and the limit has to be
        // tested before the buffer of that size is allocated.
        if (zip_stat_index(archive, entry.index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > MAX_ENTRY_BYTES) {
            Log("entry skipped (unreadable or too large): " + entry.name);
            continue;
        }
        zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
        if (!file) {
            Log("entry skipped (cannot inflate): " + entry.name);
            continue;
        }
        auto bytes = std::make_shared<runtime::ByteArray>();
        bytes->setLength(static_cast<size_t>(st.size));
        zip_int64_t got = zip_fread(file, bytes->data().data(), st.size);
        zip_fclose(file);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            Log("entry skipped (damaged): " + entry.name);
            continue;
        }
        Log(entry.name);
        // Tested ahead of the folder rule below, which would otherwise apply to the version file
        // as well.
        if (entry.name == MaxVerFileName) {
            _maxVerFileData = bytes;
            _maxVerFilePath = Config::ConfigManager::localStoreFolder() + entry.name;
            Log(_maxVerFilePath);
            continue;
        }
        if (entry.name.rfind("Assets/", 0) != 0 || !VersionMgr::GetPath::isSafeRelative(entry.name)) {
            Log("entry refused: " + entry.name);
            mRefused.push_back(entry.name);
            continue;
        }
        // A failed write costs this one file: it is logged and the loop goes on.
        try {
            common::File::FileUtil::quietSave(*bytes, Config::ConfigManager::localStoreFolder() + entry.name);
        } catch (const std::exception& e) {
            Log("cannot write " + entry.name + ": " + e.what());
        }
    }
    // With 200 entries listed and 50 left this gives 0.75; the zero case avoids a division by
    // zero.
    double fraction =
        _TotalEntryLength == 0
            ? 1.0
            : static_cast<double>(_TotalEntryLength - static_cast<int32_t>(_ZipEntryList.size())) / _TotalEntryLength;
    FirstRunEvent progress(FirstRunEvent::UNZIP_PROGRESS, fraction);
    // Sent after the loop, so on the final tick listeners run when finish has already released the
    // timer and the archive.
    dispatchEvent(progress);
}

void UnzipMgr::finish() {
    // The listener has to go first, since Dispose empties _ZipTimer.
    if (_ZipTimer)
        _ZipTimer->removeEventListener(runtime::TimerEvent::TIMER, runtime::Listener(this, &UnzipMgr::onTick));
    Dispose();
}

// Works after finish because Dispose leaves the held bytes and path alone. Without held bytes it
// returns early and the instance stays; after a failed write the bytes are dropped all the same.
void UnzipMgr::saveMaxVerFile() {
    Log("saveMaxVerFile->1");
    if (!_maxVerFileData || _maxVerFilePath.empty()) {
        Log("saveMaxVerFile->2");
        return;
    }
    Log("saveMaxVerFile->" + _maxVerFilePath);
    try {
        common::File::FileUtil::quietSave(*_maxVerFileData, _maxVerFilePath);
    } catch (const std::exception& e) {
        Log(std::string("cannot write the version number: ") + e.what());
    }
    Log("saveMaxVerFile->3");
    _maxVerFileData.reset();
    _maxVerFilePath.clear();
    // The next GetInstance() starts afresh; nothing here is touched after this.
    if (::common::Singleton<UnzipMgr>::slot().get() == this) ::common::Singleton<UnzipMgr>::slot().reset();
}

// Can be called repeatedly: both members are null after the first call, and each is tested before
// use.
void UnzipMgr::Dispose() {
    if (_ZipTimer) {
        // The timer may be dispatching this very tick: it is released on a later turn.
        std::shared_ptr<runtime::Timer> timer = std::move(_ZipTimer);
        timer->stop();
        runtime::EventLoop::instance().post([timer] {});
    }
    if (_Reader) {
        // Closes the archive without writing anything back, which suits one opened read-only.
        zip_discard(static_cast<zip_t*>(_Reader));
        _Reader = nullptr;
    }
}

}  // namespace GameBase::FirstRunMgr
