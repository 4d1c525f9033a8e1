// The web service's doors: clients that hold connections open (slowly, idly, by
// the thousand) never keep another's answer, and a link swapped into the web root
// while files are fetched never serves a byte from outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "server/web/HttpServer.h"
#include "server/web/WebService.h"
#include "tests/support/TempDir.h"

namespace {

using server::Scenario;
using server::web::HttpServer;
using server::web::WebService;
using Clock = std::chrono::steady_clock;

const std::string kData = VELMORA_SERVER_DATA;

// A raw client connection; -1 when it could not connect.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Whether the server closed this connection (it reads the end of the stream).
bool closedByServer(int fd) {
    char byte;
    ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct Connections {
    std::vector<int> fds;
    ~Connections() {
        for (int fd : fds) ::close(fd);
    }
};

// A request for /kver with a generous bound: the status, 0 without an answer.
int kverStatus(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    auto res = client.Get("/kver");
    return res && res->body == "1" ? res->status : 0;
}

// 32 clients sending their request one byte a second hold their connections, but
// every other request is answered while they do; each is closed once its whole
// request has not come within the head deadline. Before, they held the worker
// pool and every other request waited for them.
TEST(WebDoorsTest, SlowClientsHoldNobodyElsesAnswer) {
    WebService service(kData, Scenario::UpToDate);
    service.start(0);
    Connections slow;
    for (int i = 0; i < 32; ++i) {
        slow.fds.push_back(connectTo(service.port()));
        ASSERT_GE(slow.fds.back(), 0);
    }
    const std::string request = "GET /kver HTTP/1.1\r\nHost: x\r\n\r\n";
    std::atomic<bool> dripping{true};
    std::thread drip([&] {
        for (size_t at = 0; dripping && at < request.size(); ++at) {
            for (int fd : slow.fds) ::send(fd, &request[at], 1, MSG_NOSIGNAL);
            for (int tick = 0; dripping && tick < 50; ++tick)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int round = 0; round < 3; ++round) EXPECT_EQ(kverStatus(service.port()), 200) << round;
    for (int fd : slow.fds) EXPECT_FALSE(closedByServer(fd));
    // Held no longer than the head deadline, with room for a loaded machine.
    const auto limit = std::chrono::milliseconds(HttpServer::Limits{}.headMs + 5000);
    EXPECT_TRUE(waitUntil([&] { return std::all_of(slow.fds.begin(), slow.fds.end(), closedByServer); }, limit));
    dripping = false;
    drip.join();
}

// Ten thousand connections that send nothing: the oldest are dropped for the
// newer ones, so the version check is still answered.
TEST(WebDoorsTest, TenThousandIdleConnectionsLeaveTheVersionCheckAnswered) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
    const size_t count = std::min<size_t>(10000, files.rlim_cur > 300 ? files.rlim_cur - 300 : 0);
    ASSERT_GE(count, 2000u) << "too few descriptors for the test";

    WebService service(kData, Scenario::UpToDate);
    service.start(0);
    Connections idle;
    for (size_t i = 0; i < count; ++i) {
        int fd = connectTo(service.port());
        ASSERT_GE(fd, 0) << i;
        idle.fds.push_back(fd);
    }
    EXPECT_EQ(kverStatus(service.port()), 200);
    // The first are gone, the latest held.
    EXPECT_TRUE(waitUntil([&] { return closedByServer(idle.fds.front()); }, std::chrono::seconds(5)));
    EXPECT_FALSE(closedByServer(idle.fds.back()));
}

// A client that asks for a large file and does not read it holds only its own
// answer; read later, the file arrives whole.
TEST(WebDoorsTest, AClientNotReadingALargeFileHoldsOnlyItsOwnAnswer) {
    testsupport::TempDir data;
    data.write("res/main_.ver", "1234");
    std::string big(8 << 20, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i % 23);
    data.write("res/big.bin", big);
    WebService service(data.path(), Scenario::UpToDate);
    service.start(0);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(service.port()));
    ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string request = "GET /res/big.bin HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(kverStatus(service.port()), 200);

    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, size_t(n));
    ::close(fd);
    const size_t body = got.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_NE(got.find("Content-Length: " + std::to_string(big.size())), std::string::npos);
    EXPECT_TRUE(got.compare(body + 4, std::string::npos, big) == 0) << got.size() - body - 4 << " bytes";
}

// The bounds with small figures: per client address and in all, the connection
// heard from longest ago goes; a request is answered whole, its query decoded.
TEST(WebDoorsTest, AtABoundTheConnectionHeardFromLongestAgoGoes) {
    HttpServer::Limits limits;
    limits.connections = 6;
    limits.perClient = 3;
    HttpServer server(
        [](const server::web::HttpRequest& req) {
            server::web::HttpAnswer answer;
            answer.body = req.method + " " + req.path + " [" + req.param("a") + "][" + req.param("b") + "]";
            return answer;
        },
        {}, limits);
    const int port = server.listen("127.0.0.1", 0);
    server.start();

    Connections held;
    for (int i = 0; i < 3; ++i) held.fds.push_back(connectTo(port));
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 3; }, std::chrono::seconds(5)));
    // The first is heard from again, so the second is the one heard from longest ago.
    ::send(held.fds[0], "G", 1, MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held.fds.push_back(connectTo(port));
    ASSERT_TRUE(waitUntil([&] { return closedByServer(held.fds[1]); }, std::chrono::seconds(5)));
    EXPECT_FALSE(closedByServer(held.fds[0]));
    EXPECT_FALSE(closedByServer(held.fds[2]));
    EXPECT_LE(server.openConnections(), 3u);

    // Answered whole (a HEAD without its body); a head over the bound or without a
    // request line is refused, not waited on.
    const std::string answer = "GET /a b/c [1 2][你]";
    struct Case {
        std::string sent, answer;
    };
    const Case cases[] = {
        {"GET /a%20b/c?a=1+2&b=%E4%BD%A0&&c HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
             std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer},
        {"HEAD /x HTTP/1.0\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 12\r\n"
         "Connection: close\r\n\r\n"},
        {std::string(20000, 'x'), "HTTP/1.1 431 "},
        {"nonsense\r\n\r\n", "HTTP/1.1 400 "},
        {"GET /a\x1b[31m HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const Case& c : cases) {
        int fd = connectTo(port);
        ASSERT_GE(fd, 0);
        ::send(fd, c.sent.data(), c.sent.size(), MSG_NOSIGNAL);
        std::string got;
        char buffer[512];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, size_t(n));
        ::close(fd);
        EXPECT_EQ(got.substr(0, c.answer.size()), c.answer) << c.sent.substr(0, 40);
    }
}

// A login-step record's decoded control bytes never reach the log as they are.
TEST(WebDoorsTest, ALoginStepRecordKeepsNoControlByte) {
    WebService service(kData, Scenario::UpToDate);
    std::vector<std::string> lines;
    service.setLog([&](const std::string& line) { lines.push_back(line); });
    service.start(0);
    httplib::Client client("127.0.0.1", service.port());
    ASSERT_TRUE(client.Get("/log/write_link_log?step=1&os=%1B%5B31m%00x%E4%BD%A0"));
    service.stop();
    EXPECT_EQ(service.linkRecords(), std::vector<std::string>{"step=1 os=?[31m?x你"});
    for (const auto& line : lines) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

// A link swapped in and out of the web root while its name is fetched, for a file
// and for a folder on the way: the open follows no link, so no fetch serves a
// byte from outside. Before, the path was checked and then opened again by name.
TEST(WebDoorsTest, ALinkSwappedInDuringFetchesNeverServesAByteFromOutside) {
    testsupport::TempDir data;
    namespace fs = std::filesystem;
    data.write("res/main_.ver", "1234");
    data.write("res/plain", "inside");
    data.write("res/real/f.txt", "inside");
    const std::string secret = data.write("outside/f.txt", "outside");
    const std::string root = data.path() + "/res/";
    // A link inside the root to begin with: a rename replaces a link, never a folder.
    fs::create_directory_symlink("real", root + "dir");
    WebService service(data.path(), Scenario::UpToDate);
    service.start(0);

    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        std::error_code ec;
        for (unsigned n = 0; swapping; ++n) {
            // Each name is a link out, then the real thing again, by atomic renames.
            fs::remove(root + "plain.next", ec);
            fs::remove(root + "dir.next", ec);
            if (n % 2 == 0) {
                fs::create_symlink(secret, root + "plain.next", ec);
                fs::create_directory_symlink(data.path() + "/outside", root + "dir.next", ec);
            } else {
                std::ofstream(root + "plain.next") << "inside";
                fs::create_directory_symlink("real", root + "dir.next", ec);
            }
            fs::rename(root + "plain.next", root + "plain", ec);
            fs::rename(root + "dir.next", root + "dir", ec);
        }
    });
    httplib::Client client("127.0.0.1", service.port());
    int served = 0, outside = 0;
    for (int i = 0; i < 3000; ++i) {
        auto res = client.Get(i % 2 ? "/res/plain" : "/res/dir/f.txt");
        if (!res || res->status != 200) continue;
        ++served;
        if (res->body.find("outside") != std::string::npos) ++outside;
    }
    swapping = false;
    swapper.join();
    EXPECT_EQ(outside, 0);
    EXPECT_GT(served, 0);  // the real file between the swaps is served
}

}  // namespace
