#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests, answering from a table of paths
// (query strings ignored) on a thread of its own; unknown paths get a 404 page.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void route(const std::string& path, Response response);
    void route(const std::string& path, const std::string& body) { route(path, Response{200, body}); }
    std::string url(const std::string& pathAndQuery) const;
    // Request targets received so far, in order.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int fd);

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    std::map<std::string, Response> mRoutes;
    std::vector<std::string> mRequests;
    std::thread mThread;
};

}  // namespace testsupport
