// Load on the local server: N clients, each a new role of its own, ask one after
// another for as long as the run lasts (half of the asks change the role's line-up,
// which the server commits, half read its purse). Prints answers a second, the
// median, 99th percentile and worst time to an answer, and the longest time in
// which no client got any answer.
//
//   velmora_server_load_bench [--server PROGRAM] [--data DIR] [--clients 50,200] [--seconds 180]
//                             [--server-options "--roles-per-minute 0"]
//
// The server program is started for each client count on a new database in a
// temporary folder, with the options given (by default without the bound on roles
// made a minute, as every client makes one), and stopped after it.
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"

namespace {

using Clock = std::chrono::steady_clock;
using common::BaseData::Int16;
using common::BaseData::Int8;

// A blocking connection that sends a request and reads frames up to the one awaited.
class Connection {
public:
    explicit Connection(int port) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(mFd);
            mFd = -1;
        }
        int one = 1;
        if (mFd >= 0) ::setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval wait{30, 0};
        if (mFd >= 0) ::setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Connection() {
        if (mFd >= 0) ::close(mFd);
    }
    bool ok() const { return mFd >= 0; }
    // Sends the request and reads until a frame of `reply` arrives; false when the connection fails.
    bool ask(uint16_t id, const Socket::MessageBody& body, uint16_t reply) {
        std::vector<uint8_t> frame;
        Socket::MessageCodec::encodeFrame(id, body, frame);
        if (::send(mFd, frame.data(), frame.size(), MSG_NOSIGNAL) != ssize_t(frame.size())) return false;
        for (;;) {
            uint8_t head[4];
            if (!read(head, 4)) return false;
            const size_t length = size_t(head[0]) << 8 | head[1];
            const uint16_t got = uint16_t(head[2] << 8 | head[3]);
            if (length < 2) return false;
            mBody.resize(length - 2);
            if (!read(mBody.data(), mBody.size())) return false;
            if (got == reply) return true;
        }
    }

private:
    bool read(uint8_t* into, size_t size) {
        while (size > 0) {
            const ssize_t n = ::recv(mFd, into, size, 0);
            if (n <= 0) return false;
            into += n;
            size -= size_t(n);
        }
        return true;
    }
    int mFd = -1;
    std::vector<uint8_t> mBody;
};

struct Server {
    pid_t pid = -1;
    int port = 0;
};

Server launch(const std::string& program, const std::string& data, const std::string& store,
              const std::vector<std::string>& options) {
    int out[2];
    if (::pipe(out) != 0) return {};
    Server server;
    server.pid = ::fork();
    if (server.pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<std::string> words = {program, "--data", data, "--store", store, "--quiet"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> args;
        for (auto& word : words) args.push_back(word.data());
        args.push_back(nullptr);
        ::execv(program.c_str(), args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string line;
    char ch;
    while (::read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
    ::close(out[0]);
    const std::string mark = "game server on 127.0.0.1:";
    if (auto at = line.find(mark); at != std::string::npos) server.port = std::atoi(line.c_str() + at + mark.size());
    return server;
}

struct Result {
    std::vector<uint32_t> micros;  // each answer's wait
    std::vector<int64_t> stamps;   // when each answer came, microseconds from the start
    bool failed = false;
};

// One client: a new account and role, then asks until `end`.
void play(int port, int n, Clock::time_point start, Clock::time_point end, Result& result) {
    Connection c(port);
    if (!c.ok()) {
        result.failed = true;
        return;
    }
    auto login = std::make_shared<Socket::loginCmd::CCMD100>();
    login->a_Account = "load-" + std::to_string(n);
    login->b_serverId = Int16(1);
    login->d_SinKey = "load";
    login->e_ReConnect = Int8(0);
    login->f_uid = "load";
    auto create = std::make_shared<Socket::loginCmd::CCMD102>();
    create->a_serverId = Int16(1);
    create->b_userName = "负载" + std::to_string(n);
    create->c_sex = Int8(0);
    create->m_role_cfg = Int16(3);
    if (!c.ask(100, login, 100) || !c.ask(102, create, 102) ||
        !c.ask(101, std::make_shared<Socket::loginCmd::CCMD101>(), 1544)) {
        result.failed = true;
        return;
    }
    for (int i = 0; Clock::now() < end; ++i) {
        const auto asked = Clock::now();
        bool answered;
        if (i % 2 == 0) {
            // The role's one hero between the team and the small mates: a change each time.
            auto move = std::make_shared<Socket::yinglingCmd::CCMD1515>();
            move->a_mercId = 1;
            move->b_state = Int8(i % 4 == 0 ? 2 : 1);
            answered = c.ask(1515, move, 1500);
        } else {
            answered = c.ask(2500, Socket::MessageBody(), 2500);
        }
        const auto now = Clock::now();
        if (!answered) {
            result.failed = true;
            return;
        }
        result.micros.push_back(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(now - asked).count()));
        result.stamps.push_back(std::chrono::duration_cast<std::chrono::microseconds>(now - start).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = VELMORA_SERVER_PROGRAM, data = VELMORA_SERVER_DATA, counts = "50,200";
    double seconds = 180;
    std::string serverOptions = "--roles-per-minute 0";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--server")
            program = argv[i + 1];
        else if (arg == "--data")
            data = argv[i + 1];
        else if (arg == "--clients")
            counts = argv[i + 1];
        else if (arg == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (arg == "--server-options")
            serverOptions = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    std::vector<std::string> options;
    for (size_t at = 0; at < serverOptions.size();) {
        const size_t end = std::min(serverOptions.find(' ', at), serverOptions.size());
        if (end > at) options.push_back(serverOptions.substr(at, end - at));
        at = end + 1;
    }
    int status = 0;
    for (size_t from = 0; from < counts.size();) {
        size_t to = counts.find(',', from);
        if (to == std::string::npos) to = counts.size();
        const int clients = std::atoi(counts.substr(from, to - from).c_str());
        from = to + 1;
        std::string folder = (std::filesystem::temp_directory_path() / "velmora-load-XXXXXX").string();
        if (!::mkdtemp(folder.data())) return 1;
        const Server server = launch(program, data, std::string(folder) + "/accounts.sqlite", options);
        if (server.port == 0) {
            std::fprintf(stderr, "the server %s did not start\n", program.c_str());
            return 1;
        }
        std::vector<Result> results(static_cast<size_t>(clients));
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (int n = 0; n < clients; ++n)
            threads.emplace_back(play, server.port, n, start, end, std::ref(results[size_t(n)]));
        for (auto& t : threads) t.join();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        ::kill(server.pid, SIGTERM);
        ::waitpid(server.pid, nullptr, 0);
        std::filesystem::remove_all(folder);

        std::vector<uint32_t> micros;
        std::vector<int64_t> stamps;
        int failed = 0;
        for (const auto& r : results) {
            micros.insert(micros.end(), r.micros.begin(), r.micros.end());
            stamps.insert(stamps.end(), r.stamps.begin(), r.stamps.end());
            failed += r.failed ? 1 : 0;
        }
        std::sort(micros.begin(), micros.end());
        std::sort(stamps.begin(), stamps.end());
        int64_t pause = stamps.empty() ? 0 : stamps.front();
        for (size_t i = 1; i < stamps.size(); ++i) pause = std::max(pause, stamps[i] - stamps[i - 1]);
        auto at = [&](double q) {
            return micros.empty() ? 0.0 : micros[size_t(q * double(micros.size() - 1))] / 1000.0;
        };
        std::printf(
            "%d clients, %.0f s: %zu answers, %.0f answers/s, p50 %.2f ms, p99 %.2f ms, worst %.2f ms, "
            "longest pause %.2f ms, clients failed %d\n",
            clients, took, micros.size(), double(micros.size()) / took, at(0.5), at(0.99),
            micros.empty() ? 0.0 : micros.back() / 1000.0, double(pause) / 1000.0, failed);
        std::fflush(stdout);
        if (failed > 0) status = 1;
    }
    return status;
}
