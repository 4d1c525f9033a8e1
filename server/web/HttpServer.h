#pragma once
// A small HTTP/1.1 server for the web services: one thread turning an event loop
// over non-blocking sockets, so no client, slow or idle, holds another's answer.
// Every answer closes its connection. Bounded: connections at once, per client
// address and per request head; a head must be complete within a deadline and
// an answer keep moving. At a bound the connection heard from longest ago goes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

namespace server::web {

// A file descriptor closed with its owner.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : mFd(fd) {}
    OwnedFd(OwnedFd&& other) noexcept : mFd(other.release()) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd() { reset(); }
    int get() const { return mFd; }
    explicit operator bool() const { return mFd >= 0; }
    int release() {
        int fd = mFd;
        mFd = -1;
        return fd;
    }
    void reset();

private:
    int mFd = -1;
};

struct HttpRequest {
    std::string method;
    std::string target;                              // as sent: path and query
    std::string path;                                // percent-decoded
    std::multimap<std::string, std::string> params;  // the query's, decoded ('+' a space)
    bool has(const std::string& name) const { return params.count(name) > 0; }
    // The first value of `name`, or "".
    std::string param(const std::string& name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
    // Sent after the head in place of `body`: `fileBytes` bytes from the start.
    OwnedFd file;
    size_t fileBytes = 0;
};

class HttpServer {
public:
    struct Limits {
        size_t connections = 1024;
        size_t perClient = 64;  // by the peer's address
        size_t headBytes = 16 * 1024;
        int headMs = 5000;    // from the connection's accept to the head's end
        int sendMs = 10000;   // without a byte taken by the client
        int lingerMs = 1000;  // after the answer, for the client to close first
    };
    // Runs on the serving thread; what it throws is answered 500.
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;
    using Log = std::function<void(const std::string&)>;

    HttpServer(Handler handler, Log log, Limits limits);
    HttpServer(Handler handler, Log log) : HttpServer(std::move(handler), std::move(log), Limits{}) {}
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds address:port (0: any free port) without sharing it and listens;
    // returns the port. Throws std::runtime_error with the reason.
    int listen(const std::string& address, int port);
    // Serves on a thread of its own until stop(), which closes every connection.
    void start();
    void stop();
    size_t openConnections() const { return mOpen.load(); }

private:
    struct Connection;
    void run();
    void acceptAll();
    void makeRoomFor(uint32_t peer);
    void onReadable(Connection& c);
    void answer(Connection& c);
    void onWritable(Connection& c);
    void touch(Connection& c);
    void watch(Connection& c, uint32_t events);
    void drop(uint64_t id, const char* why);
    void lookForLate();
    void noteDropped(const char* why);

    Handler mHandler;
    Log mLog;
    Limits mLimits;
    OwnedFd mListener;
    OwnedFd mEpoll;
    OwnedFd mWake;
    std::thread mThread;
    std::atomic<bool> mStopping{false};
    std::atomic<size_t> mOpen{0};
    uint64_t mNextId = 1;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> mConnections;
    std::list<uint64_t> mByActivity;  // heard from longest ago first
    std::unordered_map<uint32_t, size_t> mPerPeer;
    double mAcceptPausedUntil = 0;
    std::map<std::string, size_t> mDropped;  // why -> count, logged once a second
    double mDroppedLogged = 0;
};

}  // namespace server::web
