/*
 * Answers the game client's HTTP requests. HttpServer calls answer() on its serving thread; that
 * records the target, picks a handler by method and path, and logs the resulting status. Files and
 * the server list come from the data folder, while the scenario decides which web root is served
 * and which requests are refused or fail. The records and the fail-once flag are guarded by
 * mMutex. The log and the game port are read without it, so both are set before start().
 */
#include "server/web/WebService.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "core/GameBase/VersionMgr/GetPath.h"

namespace fs = std::filesystem;

namespace server::web {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kBytes = "application/octet-stream";

HttpAnswer text(std::string body, int status = 200) {
    HttpAnswer answer;
    answer.status = status;
    answer.type = kText;
    answer.body = std::move(body);
    return answer;
}

HttpAnswer notFound() { return text("not found", 404); }

// Opens `rel` below the folder `root` one part at a time, never following a link,
// so a link swapped in at any moment cannot lead the open out of the root.
OwnedFd openBelow(int root, const std::string& rel, size_t maxParts) {
    // Works on a duplicate, so each step can close the folder it leaves while the caller's
    // descriptor stays open.
    OwnedFd dir(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    size_t start = 0, parts = 0;
    while (dir && start < rel.size()) {
        // Without a further slash, find() gives npos and min() turns it into the end. For
        // "a/b.txt" the parts end at 1 and 7, and 7 is the size, so "b.txt" is the last.
        const size_t end = std::min(rel.find('/', start), rel.size());
        const std::string part = rel.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." || ++parts > maxParts) return {};
        const bool last = end == rel.size();
        // O_NOFOLLOW covers only the final part of a path, hence one openat per part. O_NONBLOCK
        // keeps a FIFO from stalling the serving thread until a writer comes.
        OwnedFd next(
            ::openat(dir.get(), part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY)));
        if (last) return next;
        dir = std::move(next);
    }
    // Reached when a folder did not open, or when `rel` is empty or ends in a slash: "a/" opens
    // the folder but names no file.
    return {};
}

}  // namespace

WebService::WebService(std::string dataFolder, Scenario scenario, HttpServer::Limits limits)
    : mDataFolder(std::move(dataFolder)), mScenario(scenario), mLimits(limits) {}

// The explicit stop is needed: mServer is declared before the mutex and the records, so members
// destroyed in reverse order would go while the serving thread still used them.
WebService::~WebService() { stop(); }

std::string WebService::webRootFolder() const {
    bool update = mScenario == Scenario::Update || mScenario == Scenario::UpdateFailsOnce;
    return (fs::path(mDataFolder) / (update ? UPDATE_ROOT : CURRENT_ROOT)).string();
}

void WebService::start(int port) {
    if (mServer) throw std::logic_error("the web service runs already");
    // With the error code, a folder that cannot be examined counts as missing instead of throwing
    // a filesystem error.
    std::error_code ec;
    if (!fs::is_directory(webRootFolder(), ec))
        throw std::runtime_error("no web root folder " + webRootFolder() + " (generate the data folder first)");
    auto server = std::make_unique<HttpServer>([this](const HttpRequest& req) { return answer(req); },
                                               [this](const std::string& line) {
                                                   if (mLog) mLog(line);
                                               },
                                               mLimits);
    try {
        mPort = server->listen(kLoopback, port);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("the web services cannot listen on " + std::string(kLoopback) + ":" +
                                 std::to_string(port) + ": " + e.what());
    }
    server->start();
    // Kept only once listening and serving have begun, so a start() that throws leaves the service
    // stopped and can be repeated.
    mServer = std::move(server);
}

void WebService::stop() {
    if (!mServer) return;
    mServer->stop();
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

HttpAnswer WebService::answer(const HttpRequest& req) {
    {
        // Recorded before the answer leaves, so whoever got an answer finds its request listed.
        std::lock_guard<std::mutex> lock(mMutex);
        // The oldest goes first, so the list holds the latest 1000, including requests answered
        // 404.
        if (mRequests.size() >= MAX_REQUEST_RECORDS) mRequests.pop_front();
        mRequests.push_back(req.target);
    }
    HttpAnswer answer;
    // The prefix must be followed by something: "/res/main.ver" asks onFile for "main.ver", while
    // "/res/" alone is not found.
    const std::string root = WEB_ROOT_PATH;
    if (req.method != "GET" && req.method != "HEAD")
        answer = notFound();
    else if (req.path == WEB_ROOT_POINTER_PATH)
        answer = onPointer();
    else if (req.path == CLIENT_VERSION_PATH)
        answer = onClientVersion();
    else if (req.path == DOWNLOAD_PATH) {
        answer = text(DOWNLOAD_PAGE);
        answer.type = "text/html; charset=utf-8";
    } else if (req.path == LINK_LOG_PATH)
        answer = onLinkLog(req);
    else if (req.path == SERVER_LIST_PATH)
        answer = onServerList();
    else if (req.path.size() > root.size() && req.path.compare(0, root.size(), root) == 0)
        answer = onFile(req.path.substr(root.size()));
    else
        answer = notFound();
    // Logged once the answer is made but before it leaves: a line written after
    // it could follow the client's next request.
    if (mLog) mLog(req.method + " " + req.target + " -> " + std::to_string(answer.status));
    return answer;
}

HttpAnswer WebService::onLinkLog(const HttpRequest& req) {
    // The fields in the client's order; the values as they arrived (decoded).
    static const char* const kFields[] = {"step",   "role_id",     "account_name", "os",  "os_version",
                                          "device", "device_type", "screen",       "mno", "nm"};
    std::string line;
    for (const char* field : kFields) {
        if (!req.has(field)) continue;
        std::string value = req.param(field).substr(0, 200);
        // Decoded control bytes would reach the log as they are.
        std::replace_if(
            value.begin(), value.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7f; }, '?');
        // Absent fields leave no gap: with only step and os sent, the line is "step=1 os=x".
        line += (line.empty() ? "" : " ") + std::string(field) + "=" + value;
    }
    {
        // Unlike the requests, the earliest records are kept: past the bound a new one is still
        // logged and answered, but not stored.
        std::lock_guard<std::mutex> lock(mMutex);
        if (mLinkRecords.size() < MAX_LINK_RECORDS) mLinkRecords.push_back(line);
    }
    if (mLog) mLog("login-step record: " + line);
    return text(LINK_LOG_ANSWER);
}

HttpAnswer WebService::onServerList() {
    const std::string file = (fs::path(mDataFolder) / SERVER_LIST_FILE).string();
    OwnedFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) > MAX_LIST_BYTES)
        return notFound();
    std::string list(size_t(st.st_size), '\0');
    size_t got = 0;
    while (got < list.size()) {
        const ssize_t n = ::read(fd.get(), list.data() + got, list.size() - got);
        if (n <= 0) break;
        got += size_t(n);
    }
    // A failed read or a file that shrank after fstat leaves `got` short; cutting here drops the
    // zero bytes never filled.
    list.resize(got);
    while (!list.empty() && (list.back() == '\n' || list.back() == '\r')) list.pop_back();
    if (mGamePort > 0) {
        // The lookahead wants a comma or brace after the 0, so with game port 7000 `"port": 0}`
        // becomes `"port": 7000}` while `"port": 0.5` stays.
        static const std::regex kUnsetPort(R"("port"\s*:\s*0(?=\s*[,}]))");
        list = std::regex_replace(list, kUnsetPort, "\"port\": " + std::to_string(mGamePort));
    }
    HttpAnswer answer = text(std::move(list));
    answer.type = "application/json; charset=utf-8";
    return answer;
}

HttpAnswer WebService::onPointer() {
    // Exactly the root, no line break: the client keeps the text untrimmed.
    if (mScenario == Scenario::PointerDown) return text("the web-root pointer is down", 503);
    // start() stores the bound port before the serving thread exists, so the address is right even
    // when port 0 was asked for.
    return text(url(WEB_ROOT_PATH));
}

HttpAnswer WebService::onClientVersion() {
    // Both answers have status 200; only the text tells a refusal.
    return text(mScenario == Scenario::Refused ? CLIENT_REFUSED : CLIENT_ACCEPTED);
}

HttpAnswer WebService::onFile(const std::string& rel) {
    if (!GameBase::VersionMgr::GetPath::isSafeRelative(rel)) return notFound();

    // The version files are exempt, so the client learns of the update and then loses its first
    // other file. Names refused above do not use up this one failure, and stop() does not reset
    // it.
    if (mScenario == Scenario::UpdateFailsOnce && rel != MAX_VER_FILE && rel != VER_FILE) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mFailedOnce) {
            mFailedOnce = true;
            return notFound();
        }
    }

    // The answer comes from the descriptor opened and checked here, never from the name again.
    OwnedFd root(::open(webRootFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) return notFound();
    OwnedFd file = openBelow(root.get(), rel, MAX_PATH_PARTS);
    struct stat st {};
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) > MAX_FILE_BYTES)
        return notFound();
    HttpAnswer answer;
    answer.type = kBytes;
    // The descriptor's ownership passes to the answer, so it stays open after this method returns.
    answer.file = std::move(file);
    answer.fileBytes = size_t(st.st_size);
    return answer;
}

}  // namespace server::web
