#pragma once
// The resource update: compares the published resource version number and map
// ("main_.ver", "main.ver" under the web root) with the local store's, downloads
// every changed file one at a time, saves each under its "Assets/..." path in the
// local store and writes the two version files once every file has arrived.
//
// Paths from the published map are written only below the local store's
// "Assets/" folder: a path that is absolute, holds "..", a backslash or a colon,
// or would not be saved under "Assets/" is refused and logged, never fetched.
// The map is written before the number, so an interrupted save never leaves a
// new number over an old map.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class ByteArray;
class Dictionary;
class FileStream;
}  // namespace runtime

namespace GameBase::LoadMgr {
class CommonLoader;
}

namespace GameBase::VersionMgr {

class UpdateMgr : public runtime::EventDispatcher {
    VELMORA_SINGLETON(UpdateMgr, Ref, getInstance, Process)
public:
    // Ending only drops it.
    void endSingleton() {}
    static constexpr const char* START_UPDATE = "START_UPDATE";
    static constexpr const char* UPDATE_COMPLETE = "UPDATE_COMPLETE";
    static constexpr const char* UPDATE_LOAD_PEND = "UPDATE_LOAD_PEND";
    static constexpr const char* UPDATE_NETWORD_ERROR = "UPDATE_NETWORD_ERROR";
    // Never fetched: the shells of the original client.
    static constexpr const char* UPDATE_LOADING_SWF = "UpdateLoading.swf";

    struct Progress {
        int32_t total = 0;
        int32_t current = 0;
        double pro = 0;
    };

    UpdateMgr();
    ~UpdateMgr() override;
    std::string className() const override { return "UpdateMgr"; }

    void setLog(std::function<void(const std::string&)> log);
    void startUpdate();
    // Requests every failed path again.
    void loadPendingUrls();
    Progress progress() const;
    // current / total, plus the file in transfer's share less one percent while total < 100.
    static double overallFraction(int32_t total, int32_t current, double childProgress);

    // The local store path a published path is saved under, or "" when it must not be written.
    static std::string storePathFor(const std::string& publishedPath);
    // Loose equality of two version values (3 and "3" are equal).
    static bool sameVersion(const runtime::Value& a, const runtime::Value& b);

    const std::vector<std::string>& pendingUrls() const { return _pendingUrls; }

private:
    void Log(const std::string& text);
    void request(const std::string& path);
    void onLoaded(runtime::Event* e);
    void onAllComplete(runtime::Event* e);
    void onFailed(runtime::Event* e);
    void onProgress(runtime::Event* e);
    void failPath(const std::string& path);

    void readCdnVersion(const runtime::ByteArray& bytes);
    void compareLocalVersion();
    void readLocalMap();
    void onLocalMap(std::shared_ptr<runtime::ByteArray> bytes);
    void readRemoteMap(const runtime::ByteArray& bytes);
    void compare(const std::shared_ptr<runtime::Dictionary>& published);
    void saveFile(const std::string& path, const runtime::ByteArray& bytes);
    void saveVersionFiles();
    void complete();
    void readLocalAsync(const std::string& path, std::function<void(std::shared_ptr<runtime::ByteArray>)> done);

    std::function<void(const std::string&)> _log;
    bool _isNetwordOK = true;
    int32_t _CDNGameVersion = 0;
    int32_t _updataFileCount = 0;
    int32_t _hasUpdateFileCount = 0;
    std::shared_ptr<LoadMgr::CommonLoader> _commonLoader;
    std::vector<std::string> _pendingUrls;
    double _childProgress = 0;
    std::string _webRoot;
    std::string _checkUrl;
    std::string _remoteVersionPath;
    bool _listeningAll = false;
    std::shared_ptr<runtime::FileStream> _localRead;
    // Callbacks that may arrive after the object is gone check it.
    runtime::Subscriptions mLife;
};

}  // namespace GameBase::VersionMgr
