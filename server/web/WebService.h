#pragma once
// The game's web services on loopback: the web-root pointer, the client-version
// check, the web root (version files and assets) read from a data folder, the
// sink of the login-step records and the server list.
// Serves on a thread of its own (HttpServer); the answers follow the chosen scenario.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Scenario.h"
#include "server/web/HttpServer.h"

namespace server::web {

class WebService {
public:
    static constexpr const char* WEB_ROOT_POINTER_PATH = "/wrp";
    static constexpr const char* CLIENT_VERSION_PATH = "/kver";
    static constexpr const char* WEB_ROOT_PATH = "/res/";
    // Where a refused client sends the player (the configuration's DownLoadUrl).
    static constexpr const char* DOWNLOAD_PATH = "/download";
    // The login-step records (the configuration's logUrl is LINK_LOG_ROOT).
    static constexpr const char* LINK_LOG_ROOT = "/log/";
    static constexpr const char* LINK_LOG_PATH = "/log/write_link_log";
    static constexpr const char* LINK_LOG_ANSWER = "ok";
    static constexpr size_t MAX_LINK_RECORDS = 10000;
    // requests() keeps the latest this many.
    static constexpr size_t MAX_REQUEST_RECORDS = 1000;
    // The server list (the configuration's ListServer is SERVER_LIST_ROOT), the
    // data folder's SERVER_LIST_FILE with each "port": 0 naming the game port.
    static constexpr const char* SERVER_LIST_ROOT = "/list/";
    static constexpr const char* SERVER_LIST_PATH = "/list/servers/";
    static constexpr const char* SERVER_LIST_FILE = "servers.json";
    static constexpr size_t MAX_LIST_BYTES = size_t(1) << 20;
    static constexpr const char* DOWNLOAD_PAGE =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Velmora</title></head><body>"
        "<h1>Velmora</h1><p>A new version of the game is out. Build it from the repository and start it "
        "with scripts/run.</p></body></html>";
    // The client runs only on exactly this answer; any other text is shown to the
    // player as the reason, so the refusal is written for them.
    static constexpr const char* CLIENT_ACCEPTED = "1";
    static constexpr const char* CLIENT_REFUSED = "当前版本的维尔莫拉已过期，请下载新版本继续游戏。";
    // Folders of the data folder holding the web roots: the bundle's own version,
    // and the one an update brings.
    static constexpr const char* CURRENT_ROOT = "res";
    static constexpr const char* UPDATE_ROOT = "res-update";
    static constexpr const char* MAX_VER_FILE = "main_.ver";
    static constexpr const char* VER_FILE = "main.ver";
    static constexpr size_t MAX_FILE_BYTES = size_t(64) << 20;
    // A file path of more parts is refused unopened.
    static constexpr size_t MAX_PATH_PARTS = 64;

    using Log = std::function<void(const std::string&)>;

    WebService(std::string dataFolder, Scenario scenario, HttpServer::Limits limits = {});
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // Binds 127.0.0.1 (port 0: any free one) and serves until stop(); throws
    // std::runtime_error when the port cannot be bound or the data folder lacks
    // the scenario's web root.
    void start(int port);
    void stop();
    int port() const { return mPort; }
    // The port the server list gives entries whose port is 0 (before start()).
    void setGamePort(int port) { mGamePort = port; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    // One line per answered request (from the serving thread).
    void setLog(Log log) { mLog = std::move(log); }
    // The latest request targets answered (path and query), in order.
    std::vector<std::string> requests() const;
    // The login-step records received, one line each ("step=1 os=... ..."), in order.
    std::vector<std::string> linkRecords() const;

private:
    HttpAnswer answer(const HttpRequest& req);
    HttpAnswer onPointer();
    HttpAnswer onClientVersion();
    HttpAnswer onFile(const std::string& rel);
    HttpAnswer onLinkLog(const HttpRequest& req);
    HttpAnswer onServerList();
    std::string webRootFolder() const;

    std::string mDataFolder;
    Scenario mScenario;
    HttpServer::Limits mLimits;
    std::unique_ptr<HttpServer> mServer;
    int mPort = 0;
    int mGamePort = 0;
    Log mLog;
    mutable std::mutex mMutex;
    std::deque<std::string> mRequests;
    std::vector<std::string> mLinkRecords;
    bool mFailedOnce = false;
};

}  // namespace server::web
