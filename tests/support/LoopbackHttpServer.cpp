/*
 * Accepts loopback connections on a background thread and answers one request on each, one
 * connection at a time. The test's thread fills the route table and reads the request list while
 * the server thread uses both, so every access to them takes mMutex. The constructor starts the
 * thread and the destructor stops it.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer() {
    mListen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (mListen < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was, for
    // url().
    addr.sin_port = 0;
    if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mListen, 16) != 0)
        throw std::runtime_error("bind/listen");
    socklen_t len = sizeof addr;
    ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    // Started last, because serve() uses the listening socket at once.
    mThread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread must have ended before the listening socket it polls is closed.
    mStop = true;
    mThread.join();
    ::close(mListen);
}

void LoopbackHttpServer::route(const std::string& path, Response response) {
    std::lock_guard<std::mutex> lock(mMutex);
    mRoutes[path] = std::move(response);
}

std::string LoopbackHttpServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + pathAndQuery;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

void LoopbackHttpServer::serve() {
    while (!mStop) {
        pollfd p{mListen, POLLIN, 0};
        // The 20 ms limit brings the loop back to check mStop when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(mListen, nullptr, nullptr);
        if (fd < 0) continue;
        answer(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::answer(int fd) {
    std::string request;
    char buf[4096];
    // Reads up to the blank line that ends the headers; a request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    auto sp1 = request.find(' ');
    auto sp2 = request.find(' ', sp1 + 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so target is "/a?x=1" and path is
    // "/a".
    std::string target = request.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string path = target.substr(0, target.find('?'));
    Response r{404, "<html><body>404 Not Found</body></html>"};
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(target);
        auto it = mRoutes.find(path);
        if (it != mRoutes.end()) r = it->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Length: " +
                       std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string out = head + r.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE.
        ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace testsupport
