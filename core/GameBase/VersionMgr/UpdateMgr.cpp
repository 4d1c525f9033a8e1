/*
 * Runs the update as a chain of loader answers and local reads. startUpdate requests the number
 * file; onLoaded sorts each answer by its url into number, map or resource file. An equal local
 * number ends the run at once, otherwise the local map is read, the published one is requested and
 * compare queues what differs. saveFile counts the arrivals, and onAllComplete writes the version
 * files once nothing is missing. Failed paths wait in _pendingUrls until loadPendingUrls asks for
 * them again.
 */
#include "core/GameBase/VersionMgr/UpdateMgr.h"

#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "core/GameBase/VersionMgr/VersionMgr.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Equality.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::VersionMgr {

using Config::ConfigManager;
using runtime::ByteArray;
using runtime::Dictionary;
using runtime::Value;

namespace {

std::string text(int32_t id) { return Config::LanguageConfig::textOrNumber(id); }

// Version maps are small; anything near this is not one.
constexpr size_t MAX_MAP_BYTES = 32u * 1024u * 1024u;

// Takes the bytes by value because unpacking and reading change them, while callers may hold them
// const. Callers allow for both a throw and a null map.
std::shared_ptr<Dictionary> readMap(ByteArray bytes) {
    bytes.uncompress(MAX_MAP_BYTES);
    bytes.setPosition(0);
    return runtime::readObject(bytes).as<Dictionary>();
}

}  // namespace

UpdateMgr::UpdateMgr() : _commonLoader(std::make_shared<LoadMgr::CommonLoader>()) {
    _commonLoader->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &UpdateMgr::onLoaded));
    _commonLoader->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &UpdateMgr::onFailed));
    _commonLoader->addEventListener("networkError", runtime::Listener(this, &UpdateMgr::onFailed));
    _commonLoader->addEventListener(runtime::ProgressEvent::PROGRESS, runtime::Listener(this, &UpdateMgr::onProgress));
    // The web root is read once, here, so it must be set in ConfigManager before this object is
    // made. onLoaded compares answers with the two full urls built from it.
    _webRoot = ConfigManager::WebServRoot;
    _checkUrl = _webRoot + ConfigManager::MAX_VER_FILE_NAME;
    _remoteVersionPath = _webRoot + ConfigManager::VER_FILE_NAME;
}

UpdateMgr::~UpdateMgr() {
    if (_localRead) _localRead->close();
}

void UpdateMgr::setLog(std::function<void(const std::string&)> log) {
    _log = log;
    _commonLoader->log = std::move(log);
}

void UpdateMgr::Log(const std::string& line) {
    if (_log) _log(line);
}

// Takes a path relative to the web root, the same form failPath stores, so a pending path can be
// passed back in unchanged.
void UpdateMgr::request(const std::string& path) { _commonLoader->load(_webRoot + path, false); }

void UpdateMgr::startUpdate() {
    // The flag keeps a repeated start from adding the listener again; onAllComplete removes the
    // listener and clears the flag.
    if (!_listeningAll) {
        _commonLoader->addEventListener(LoadMgr::CommonLoader::ALL_COMPLETE,
                                        runtime::Listener(this, &UpdateMgr::onAllComplete));
        _listeningAll = true;
    }
    request(ConfigManager::MAX_VER_FILE_NAME);
}

// The list is emptied before the first request, so a path that fails again can be stored anew
// without disturbing the loop. Setting _isNetwordOK lets the next failure announce a network error
// once more.
void UpdateMgr::loadPendingUrls() {
    _isNetwordOK = true;
    std::vector<std::string> pending;
    pending.swap(_pendingUrls);
    for (const std::string& path : pending) request(path);
}

UpdateMgr::Progress UpdateMgr::progress() const {
    Progress p;
    p.total = _updataFileCount;
    p.current = _hasUpdateFileCount;
    p.pro = overallFraction(p.total, p.current, _childProgress);
    return p;
}

// With 4 files, 1 saved and the next half loaded, this gives 0.25 + (0.25 - 0.01) * 0.5 = 0.37.
// The missing 0.01 keeps the last file at 0.99 until it is saved. From 100 files on, a single
// file's share is no more than that 0.01, so only whole files count.
double UpdateMgr::overallFraction(int32_t total, int32_t current, double childProgress) {
    if (total <= 0) return 0;
    double pro = static_cast<double>(current) / total;
    if (total < 100) pro += (1.0 / total - 0.01) * childProgress;
    return pro;
}

// Cuts off whatever stands before "/Assets/": "x/Assets/ui/a.png" gives "Assets/ui/a.png", while
// "ui/a.png" gives "". compare asks this before fetching and saveFile before writing, so both
// follow one rule.
std::string UpdateMgr::storePathFor(const std::string& publishedPath) {
    if (!GetPath::isSafeRelative(publishedPath)) return "";
    std::string path = publishedPath;
    size_t at = path.find("/Assets/");
    if (at != std::string::npos && at > 0) path = path.substr(at + 1);
    if (path.rfind("Assets/", 0) != 0 || path.size() <= 7 || !GetPath::isSafeRelative(path)) return "";
    return path;
}

bool UpdateMgr::sameVersion(const Value& a, const Value& b) { return runtime::looseEquals(a, b); }

void UpdateMgr::onProgress(runtime::Event* e) {
    auto* p = static_cast<runtime::ProgressEvent*>(e);
    // A total of 0 leaves the last fraction standing and avoids the division.
    if (p->bytesTotal() > 0) _childProgress = std::clamp(p->bytesLoaded() / p->bytesTotal(), 0.0, 1.0);
}

// Stores the path once, however often it fails, and does so before the events go out, so listeners
// already find it in pendingUrls(). UPDATE_LOAD_PEND follows every failure, UPDATE_NETWORD_ERROR
// just the first one after construction or loadPendingUrls.
void UpdateMgr::failPath(const std::string& path) {
    // A failed transfer's progress (an error page's bytes) is not the next file's.
    _childProgress = 0;
    if (std::find(_pendingUrls.begin(), _pendingUrls.end(), path) == _pendingUrls.end()) _pendingUrls.push_back(path);
    runtime::Event pend(UPDATE_LOAD_PEND);
    dispatchEvent(pend);
    if (_isNetwordOK) {
        runtime::Event error(UPDATE_NETWORD_ERROR);
        dispatchEvent(error);
    }
    _isNetwordOK = false;
}

void UpdateMgr::onFailed(runtime::Event* e) {
    std::string url = static_cast<runtime::ErrorEvent*>(e)->text();
    std::string path = url;
    // The error text carries the url. Cutting the web root out of it leaves the path that request
    // expects; a text without the root is kept whole.
    if (size_t at = url.find(_webRoot); !_webRoot.empty() && at != std::string::npos)
        path = url.substr(0, at) + url.substr(at + _webRoot.size());
    Log("load failed: " + url);
    failPath(path);
}

void UpdateMgr::onLoaded(runtime::Event* e) {
    const Value& param = static_cast<common::Events::ParamEvent*>(e)->param;
    std::string url = param.get("url").toString();
    auto bytes = param.get("data").as<ByteArray>();
    // Missing data becomes an empty array, so the readers below can take a reference; an empty
    // number file is then turned away by its length.
    if (!bytes) bytes = std::make_shared<ByteArray>();
    if (url == _checkUrl) {
        readCdnVersion(*bytes);
    } else if (url == _remoteVersionPath) {
        readRemoteMap(*bytes);
    } else {
        std::string published = url;
        if (size_t at = url.find(_webRoot); !_webRoot.empty() && at != std::string::npos)
            published = url.substr(0, at) + url.substr(at + _webRoot.size());
        saveFile(published, *bytes);
    }
}

void UpdateMgr::readCdnVersion(const ByteArray& bytes) {
    if (bytes.length() < 4) {
        Log("main_.ver from the web root is not a version number (" + std::to_string(bytes.length()) + " bytes)");
        failPath(ConfigManager::MAX_VER_FILE_NAME);
        return;
    }
    // Reading moves the position, so it is done on a separate array and the const argument stays
    // as it was.
    ByteArray copy(bytes.data());
    _CDNGameVersion = copy.readInt();
    Log("1");
    compareLocalVersion();
}

void UpdateMgr::compareLocalVersion() {
    Log("2");
    std::string local = ConfigManager::RUN_TIME_HOME_DIR + ConfigManager::MAX_VER_FILE_NAME;
    if (!common::File::FileUtil::exist(local)) {
        readLocalMap();
        return;
    }
    // The read finishes later, perhaps after this object has ended, so the callback asks alive
    // before it touches any member.
    auto alive = mLife.watch();
    readLocalAsync(local, [this, alive](std::shared_ptr<ByteArray> bytes) {
        if (alive.expired()) return;
        Log("3");
        // An unreadable or short local number counts as none.
        bool known = bytes && bytes->length() >= 4;
        uint32_t localVersion = known ? ByteArray(bytes->data()).readUnsignedInt() : 0;
        Log("5");
        // known is needed beside the comparison: without it an unreadable local file would count
        // as 0 and match a published 0. The cast brings the number, written unsigned by
        // saveVersionFiles, back to the signed form of _CDNGameVersion.
        if (known && static_cast<int32_t>(localVersion) == _CDNGameVersion) {
            Log("7");
            complete();
            return;
        }
        readLocalMap();
        Log("6");
    });
}

void UpdateMgr::readLocalMap() {
    Log("8");
    std::string local = ConfigManager::RUN_TIME_HOME_DIR + ConfigManager::VER_FILE_NAME;
    if (!common::File::FileUtil::exist(local)) {
        Log("9");
        // With an empty map no published path has a local version, so compare treats every one as
        // changed. The map is set before the request because compare works on it when the answer
        // comes.
        VersionMgr::versionDic = std::make_shared<Dictionary>();
        request(ConfigManager::VER_FILE_NAME);
        return;
    }
    auto alive = mLife.watch();
    readLocalAsync(local, [this, alive](std::shared_ptr<ByteArray> bytes) {
        if (!alive.expired()) onLocalMap(std::move(bytes));
    });
}

void UpdateMgr::onLocalMap(std::shared_ptr<ByteArray> bytes) {
    Log("9");
    Log("Local ver bytes:" + std::to_string(bytes ? bytes->length() : 0));
    std::shared_ptr<Dictionary> map;
    if (bytes) {
        try {
            map = readMap(*bytes);
        } catch (const std::exception& e) {
            Log("local main.ver unreadable: " + std::string(e.what()));
        }
    }
    Log(text(map ? 869 : 870));
    // A damaged local map counts as an empty one: every published file is fetched again.
    VersionMgr::versionDic = map ? map : std::make_shared<Dictionary>();
    request(ConfigManager::VER_FILE_NAME);
}

void UpdateMgr::readRemoteMap(const ByteArray& bytes) {
    std::shared_ptr<Dictionary> published;
    try {
        published = readMap(bytes);
    } catch (const std::exception& e) {
        Log("main.ver from the web root unreadable: " + std::string(e.what()));
        // The map's own path becomes pending, so loadPendingUrls resumes the update at this step.
        failPath(ConfigManager::VER_FILE_NAME);
        return;
    }
    compare(published);
}

// Queues each published file whose version differs from the local one, after passing over entries
// that another entry replaces or that belong to a different OSAssets folder. A null map counts as
// nothing to fetch.
void UpdateMgr::compare(const std::shared_ptr<Dictionary>& published) {
    Log("10");
    Log(text(871));
    Log("configManager.isForceUpdMain ->false");
    _childProgress = 0;
    if (!VersionMgr::versionDic) VersionMgr::versionDic = std::make_shared<Dictionary>();
    Dictionary& local = *VersionMgr::versionDic;
    const std::string channel = LoadMgr::FileLoader::toOSAssetsFilePath("", false);
    const std::string common = LoadMgr::FileLoader::toOSAssetsFilePath("", true);
    bool requested = false;
    if (published) {
        for (const Value& key : published->keys()) {
            std::string k = key.toString();
            if (k == "Assets/ModuleBin/MainViewShell.swf" || k == "Assets/GameShell.swf" ||
                k.find(UPDATE_LOADING_SWF) != std::string::npos)
                continue;
            Value remote = published->get(key);
            Value mine = local.get(key);
            // A path without a local version is fetched whatever its published value is.
            if (!mine.isNullish() && sameVersion(mine, remote)) continue;
            // The same path also published under the channel or common folder takes the place of
            // this plain entry.
            if (published->has(Value(channel + k)) || published->has(Value(common + k))) continue;
            // An OSAssets path that holds neither of the two folders is meant for another target.
            if (k.find("OSAssets") != std::string::npos && k.find(channel) == std::string::npos &&
                k.find(common) == std::string::npos)
                continue;
            if (channel != common) {
                // "/common/" is 8 characters long, so at + 8 is where the rest begins: for
                // "x/common/ui/a.png" the channel folder is asked for "ui/a.png", and its own copy
                // wins over the common one.
                if (size_t at = k.find("/common/");
                    at != std::string::npos && published->has(Value(channel + k.substr(at + 8))))
                    continue;
            }
            // Refused before it is counted; otherwise onAllComplete would wait for a file that is
            // never saved.
            if (storePathFor(k).empty()) {
                Log("refused path in main.ver: " + k);
                runtime::trace("[UpdateMgr] refused path in main.ver: " + k);
                continue;
            }
            Log(text(872) + k);
            request(k);
            ++_updataFileCount;
            // The new version is noted in memory before the file has arrived. The map on disk
            // changes only in saveVersionFiles, so after a broken-off run the next start still
            // sees the old versions and fetches again.
            local.set(key, remote);
            requested = true;
        }
    }
    // No file was queued, so the update ends here, without rewriting the version files.
    if (!requested) {
        complete();
        return;
    }
    // Sent after the loop, when _updataFileCount is final and progress() can give listeners the
    // right total.
    runtime::Event start(START_UPDATE);
    dispatchEvent(start);
}

void UpdateMgr::saveFile(const std::string& published, const ByteArray& bytes) {
    std::string path = storePathFor(published);
    if (path.empty()) {
        Log("refused path: " + published);
        return;
    }
    try {
        common::File::FileUtil::quietSave(bytes, ConfigManager::RUN_TIME_HOME_DIR + path);
    } catch (const std::exception& e) {
        Log("cannot save " + path + ": " + e.what());
        // The published path is stored, not the local one, because it has to be requested again.
        // The file is not counted as saved, which holds onAllComplete back.
        failPath(published);
        return;
    }
    // The finished file now counts as a whole one; keeping its fraction would add it a second
    // time.
    _childProgress = 0;
    ++_hasUpdateFileCount;
}

void UpdateMgr::onAllComplete(runtime::Event*) {
    // The loader's queue may also run empty when no file is counted yet or some have failed. With
    // 10 counted, 9 saved and 1 pending, the run stays open until loadPendingUrls brings in the
    // last one.
    if (_updataFileCount == 0 || !_pendingUrls.empty() || _hasUpdateFileCount < _updataFileCount) return;
    Log("11");
    _commonLoader->removeEventListener(LoadMgr::CommonLoader::ALL_COMPLETE,
                                       runtime::Listener(this, &UpdateMgr::onAllComplete));
    _listeningAll = false;
    saveVersionFiles();
}

// Writes what the next start reads: a compressed object for readMap and a four-byte number for
// compareLocalVersion. If saving the map throws, the number is not written either, and the update
// still ends through complete().
void UpdateMgr::saveVersionFiles() {
    try {
        ByteArray map;
        runtime::writeObject(map, Value(VersionMgr::versionDic));
        map.compress();
        common::File::FileUtil::quietSave(map, ConfigManager::RUN_TIME_HOME_DIR + ConfigManager::VER_FILE_NAME);
        ByteArray number;
        number.writeUnsignedInt(static_cast<uint32_t>(_CDNGameVersion));
        common::File::FileUtil::quietSave(number, ConfigManager::RUN_TIME_HOME_DIR + ConfigManager::MAX_VER_FILE_NAME);
    } catch (const std::exception& e) {
        // The files arrived; the next start compares the maps again.
        Log("cannot write the version files: " + std::string(e.what()));
    }
    complete();
}

void UpdateMgr::complete() {
    // Files that could not be read before may have arrived with the update.
    Config::LanguageConfig::forgetFailure();
    // Only a store that already exists has failed loads to forget.
    if (const auto& store = common::Singleton<GameBase::AssetsMgr::GAssetsMgr>::slot()) store->forgetFailedLoads();
    runtime::Event done(UPDATE_COMPLETE);
    dispatchEvent(done);
}

// Calls done with the file's bytes, or with null when opening or reading fails. The listeners hold
// a bare pointer, since a shared one inside the stream's own listener would keep it alive forever;
// _localRead owns the stream meanwhile.
void UpdateMgr::readLocalAsync(const std::string& path, std::function<void(std::shared_ptr<ByteArray>)> done) {
    auto stream = std::make_shared<runtime::FileStream>();
    _localRead = stream;
    auto finish = std::make_shared<std::function<void(std::shared_ptr<ByteArray>)>>(std::move(done));
    runtime::FileStream* raw = stream.get();
    stream->addEventListener(runtime::Event::COMPLETE, runtime::Listener([raw, finish](runtime::Event*) {
                                 auto bytes = std::make_shared<ByteArray>();
                                 raw->readBytes(*bytes);
                                 // Closed before finish runs, because finish may start the next
                                 // read, which replaces _localRead.
                                 raw->close();
                                 (*finish)(bytes);
                             }));
    stream->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener([raw, finish](runtime::Event*) {
                                 raw->close();
                                 (*finish)(nullptr);
                             }));
    try {
        stream->openAsync(runtime::File(path), runtime::FileMode::READ);
    } catch (const std::exception&) {
        (*finish)(nullptr);
    }
}

}  // namespace GameBase::VersionMgr
