#include "server/web/WebService.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <httplib.h>
#include <stdexcept>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/GameBase/VersionMgr/GetPath.h"

namespace fs = std::filesystem;

namespace server::web {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kBytes = "application/octet-stream";

void notFound(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found", kText);
}

// Why a port cannot be bound, asked again of a plain socket: the library keeps
// the reason to itself.
std::string bindFailure(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, kLoopback, &addr.sin_addr);
    int err = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 0 : errno;
    ::close(fd);
    if (err == EADDRINUSE) return "the port is taken by another program";
    return err ? std::strerror(err) : "the port could not be bound";
}

bool within(const fs::path& path, const fs::path& root) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

}  // namespace

WebService::WebService(std::string dataFolder, Scenario scenario)
    : mDataFolder(std::move(dataFolder)), mScenario(scenario) {}

WebService::~WebService() { stop(); }

std::string WebService::webRootFolder() const {
    bool update = mScenario == Scenario::Update || mScenario == Scenario::UpdateFailsOnce;
    return (fs::path(mDataFolder) / (update ? UPDATE_ROOT : CURRENT_ROOT)).string();
}

void WebService::start(int port) {
    if (mServer) throw std::logic_error("the web service runs already");
    std::error_code ec;
    if (!fs::is_directory(webRootFolder(), ec))
        throw std::runtime_error("no web root folder " + webRootFolder() + " (generate the data folder first)");

    auto server = std::make_unique<httplib::Server>();
    server->Get(WEB_ROOT_POINTER_PATH, [this](const auto& req, auto& res) { onPointer(req, res); });
    server->Get(CLIENT_VERSION_PATH, [this](const auto& req, auto& res) { onClientVersion(req, res); });
    server->Get(DOWNLOAD_PATH,
                [](const auto&, auto& res) { res.set_content(DOWNLOAD_PAGE, "text/html; charset=utf-8"); });
    server->Get(LINK_LOG_PATH, [this](const auto& req, auto& res) { onLinkLog(req, res); });
    server->Get(SERVER_LIST_PATH, [this](const auto& req, auto& res) { onServerList(req, res); });
    server->Get(std::string(WEB_ROOT_PATH) + "(.+)", [this](const auto& req, auto& res) { onFile(req, res); });
    server->set_error_handler([](const auto&, auto& res) {
        if (res.body.empty()) res.set_content("not found", kText);
    });
    // Recorded before the answer leaves, so whoever got an answer finds its request listed.
    server->set_pre_routing_handler([this](const auto& req, auto&) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mRequests.size() >= MAX_REQUEST_RECORDS) mRequests.pop_front();
        mRequests.push_back(req.target.empty() ? req.path : req.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Logged once the answer is made but before it leaves: a line written after
    // it could follow the client's next request.
    server->set_post_routing_handler([this](const auto& req, auto& res) {
        if (mLog)
            mLog(req.method + " " + (req.target.empty() ? req.path : req.target) + " -> " + std::to_string(res.status));
    });
    // Reusable after a restart, but never shared with another listener (the
    // library's default would let two servers take the same port).
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Every answer ends its connection: one kept open between requests would hold
    // stop() up for the library's keep-alive wait (5 s).
    server->set_keep_alive_max_count(1);
    // Requests carry no body worth having; anything large is refused.
    server->set_payload_max_length(64 * 1024);

    int bound = port == 0 ? server->bind_to_any_port(kLoopback) : (server->bind_to_port(kLoopback, port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("the web services cannot listen on " + std::string(kLoopback) + ":" + std::to_string(port) + ": " +
                                 bindFailure(port));
    mPort = bound;
    mServer = std::move(server);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    mThread = std::thread([s = mServer.get(), ended] {
        s->listen_after_bind();
        *ended = true;
    });
    // Stopping works only once the loop runs; connections made before that wait in the backlog.
    while (!mServer->is_running() && !*ended) std::this_thread::yield();
}

void WebService::stop() {
    if (!mServer) return;
    mServer->stop();
    if (mThread.joinable()) mThread.join();
    mServer.reset();
}

std::string WebService::url(const std::string& path) const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(mPort) + path;
}

std::vector<std::string> WebService::requests() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return {mRequests.begin(), mRequests.end()};
}

std::vector<std::string> WebService::linkRecords() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mLinkRecords;
}

void WebService::onLinkLog(const httplib::Request& req, httplib::Response& res) {
    // The fields in the client's order; the values as they arrived (decoded).
    static const char* const kFields[] = {"step",   "role_id",     "account_name", "os",  "os_version",
                                          "device", "device_type", "screen",       "mno", "nm"};
    std::string line;
    for (const char* field : kFields) {
        if (!req.has_param(field)) continue;
        std::string value = req.get_param_value(field).substr(0, 200);
        line += (line.empty() ? "" : " ") + std::string(field) + "=" + value;
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mLinkRecords.size() < MAX_LINK_RECORDS) mLinkRecords.push_back(line);
    }
    if (mLog) mLog("login-step record: " + line);
    res.set_content(LINK_LOG_ANSWER, kText);
}

void WebService::onServerList(const httplib::Request&, httplib::Response& res) {
    fs::path file = fs::path(mDataFolder) / SERVER_LIST_FILE;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) || fs::file_size(file, ec) > MAX_LIST_BYTES) {
        notFound(res);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (mGamePort > 0) {
        static const std::regex kUnsetPort(R"("port"\s*:\s*0(?=\s*[,}]))");
        text = std::regex_replace(text, kUnsetPort, "\"port\": " + std::to_string(mGamePort));
    }
    res.set_content(text, "application/json; charset=utf-8");
}

void WebService::onPointer(const httplib::Request&, httplib::Response& res) {
    if (mScenario == Scenario::PointerDown) {
        res.status = 503;
        res.set_content("the web-root pointer is down", kText);
        return;
    }
    // Exactly the root, no line break: the client keeps the text untrimmed.
    res.set_content(url(WEB_ROOT_PATH), kText);
}

void WebService::onClientVersion(const httplib::Request&, httplib::Response& res) {
    res.set_content(mScenario == Scenario::Refused ? CLIENT_REFUSED : CLIENT_ACCEPTED, kText);
}

void WebService::onFile(const httplib::Request& req, httplib::Response& res) {
    std::string rel = req.matches[1];
    if (!GameBase::VersionMgr::GetPath::isSafeRelative(rel) || rel.find('\0') != std::string::npos)
        return notFound(res);

    if (mScenario == Scenario::UpdateFailsOnce && rel != MAX_VER_FILE && rel != VER_FILE) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mFailedOnce) {
            mFailedOnce = true;
            return notFound(res);
        }
    }

    std::error_code ec;
    fs::path root = fs::canonical(webRootFolder(), ec);
    if (ec) return notFound(res);
    // A link inside the data folder may not lead out of it.
    fs::path file = fs::weakly_canonical(root / rel, ec);
    if (ec || !within(file, root) || !fs::is_regular_file(file, ec)) return notFound(res);
    auto size = fs::file_size(file, ec);
    if (ec || size > MAX_FILE_BYTES) return notFound(res);

    std::ifstream in(file, std::ios::binary);
    std::string body(static_cast<size_t>(size), '\0');
    if (!in.read(body.data(), static_cast<std::streamsize>(size))) return notFound(res);
    res.set_content(std::move(body), kBytes);
}

}  // namespace server::web
