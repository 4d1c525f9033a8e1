/*
 * Serves HTTP on one thread of its own around an epoll loop, one request to a connection. A
 * connection is read until its head is complete, answered through the handler, written out, then
 * left to linger until the client closes or time runs out. listen() must come before start(), and
 * stop() joins the thread before it clears anything, since the loop works on the connection tables
 * without a lock. The tables (connections by id, order of activity, count per peer) change
 * together, in acceptAll and drop. A drop destroys the Connection, so no caller may touch it after
 * a call that can end in one.
 */
#include "server/web/HttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server::web {

namespace {

// Events carry an id instead of a pointer, so one for a dropped connection finds nothing rather
// than freed memory. Connection ids count up from mNextId and must stay clear of these two.
constexpr uint64_t kListenerId = 0;
constexpr uint64_t kWakeId = UINT64_MAX;
// The longest wait of one turn, which also bounds how late an idle server notices overdue
// connections, and the length of a pause in accepting.
constexpr int kTurnMs = 200;
// Accepted in one turn at most, so a flood of connections leaves the ready ones their turn.
constexpr int kAcceptsPerTurn = 256;

double nowMs() {
    using namespace std::chrono;
    // The steady clock, so that setting the system time neither cuts connections off nor keeps
    // them open.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits stays as it is.
std::string decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end is copied as it stands. With
        // plusIsSpace, "%41+b" becomes "A b".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && text[i] == '+' ? ' ' : text[i]);
    }
    return out;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// The request line of a complete head; false when it is none.
bool parseHead(const std::string& head, HttpRequest& request) {
    // For "GET /a?x=1&y HTTP/1.1" the spaces are at 3 and 12, which gives the method "GET", the
    // target "/a?x=1&y", the path "/a" and the parameters x = "1" and y = "".
    const size_t lineEnd = head.find_first_of("\r\n");
    const std::string_view line = std::string_view(head).substr(0, lineEnd);
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (first == 0 || second == std::string_view::npos || line.substr(second + 1).rfind("HTTP/1.", 0) != 0)
        return false;
    request.method = std::string(line.substr(0, first));
    request.target = std::string(line.substr(first + 1, second - first - 1));
    if (request.target.empty() || request.target[0] != '/') return false;
    // Visible ASCII alone, as the protocol has it: no control byte reaches a log line.
    const auto visible = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
    };
    if (!visible(request.method) || !visible(request.target)) return false;
    const size_t query = request.target.find('?');
    // Split from the query before decoding, so an escaped "%3F" stays part of the path. A '+' is a
    // space only in the query.
    request.path = decode(std::string_view(request.target).substr(0, query), false);
    if (query == std::string::npos) return true;
    std::string_view rest = std::string_view(request.target).substr(query + 1);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        // Decoded after the split at '&' and '=', so a value may hold either of them in escaped
        // form.
        request.params.emplace(decode(pair.substr(0, eq), true),
                               eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1), true));
    }
    return true;
}

}  // namespace

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
    if (this != &other) {
        // Closes the descriptor held so far before taking over the other's; the check above keeps
        // a self-assignment from closing its own.
        reset();
        mFd = other.release();
    }
    return *this;
}

void OwnedFd::reset() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
}

std::string HttpRequest::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

// One client from accept to close. `opened` starts the limits for the head and for lingering,
// `heard` is the last time bytes moved either way, and `place` is its node in mByActivity, which
// drop() needs to erase it. `sent` and `fileAt` keep the progress of an answer across turns.
struct HttpServer::Connection {
    enum class State { Reading, Writing, Lingering };
    uint64_t id = 0;
    OwnedFd fd;
    uint32_t peer = 0;
    State state = State::Reading;
    double opened = 0, heard = 0;
    std::list<uint64_t>::iterator place;
    std::string in;
    std::string out;
    size_t sent = 0;
    OwnedFd file;
    off_t fileAt = 0;
    size_t fileBytes = 0;
};

HttpServer::HttpServer(Handler handler, Log log, Limits limits)
    : mHandler(std::move(handler)), mLog(std::move(log)), mLimits(limits) {}

HttpServer::~HttpServer() { stop(); }

// Returns the port really bound, read back from the socket: with port 0 the system picks one. The
// socket goes into mListener only at the end, so a failure on the way leaves the server not
// listening.
int HttpServer::listen(const std::string& address, int port) {
    if (mListener) throw std::logic_error("the web server listens already");
    OwnedFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd) throw std::runtime_error(std::strerror(errno));
    // Reusable after a restart, but never shared with another listener.
    int yes = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1)
        throw std::runtime_error("no IPv4 address: " + address);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Copied at once, as later calls may overwrite errno before the message is built.
        const int err = errno;
        throw std::runtime_error(err == EADDRINUSE ? "the port is taken by another program" : std::strerror(err));
    }
    if (::listen(fd.get(), SOMAXCONN) != 0) throw std::runtime_error(std::strerror(errno));
    socklen_t length = sizeof addr;
    ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&addr), &length);
    mListener = std::move(fd);
    return ntohs(addr.sin_port);
}

void HttpServer::start() {
    if (!mListener) throw std::logic_error("the web server does not listen");
    if (mThread.joinable()) throw std::logic_error("the web server runs already");
    mEpoll = OwnedFd(::epoll_create1(EPOLL_CLOEXEC));
    mWake = OwnedFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!mEpoll || !mWake)
        throw std::runtime_error(std::string("the web server has no event loop: ") + std::strerror(errno));
    epoll_event listen{EPOLLIN, {.u64 = kListenerId}};
    epoll_event wake{EPOLLIN, {.u64 = kWakeId}};
    ::epoll_ctl(mEpoll.get(), EPOLL_CTL_ADD, mListener.get(), &listen);
    ::epoll_ctl(mEpoll.get(), EPOLL_CTL_ADD, mWake.get(), &wake);
    // Reset before the thread exists: a flag left from an earlier stop() would end the new loop at
    // once.
    mStopping = false;
    mThread = std::thread([this] { run(); });
}

void HttpServer::stop() {
    if (mThread.joinable()) {
        // Set before the wake-up is written, so the woken loop finds it. Without the write, stop()
        // could wait a whole turn for epoll_wait to return.
        mStopping = true;
        const uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(mWake.get(), &one, sizeof one);
        mThread.join();
    }
    mConnections.clear();
    mByActivity.clear();
    mPerPeer.clear();
    mOpen = 0;
    // The listener goes too, so listen() must be called again before another start().
    mListener.reset();
    mEpoll.reset();
    mWake.reset();
}

void HttpServer::run() {
    epoll_event events[128];
    while (!mStopping) {
        // A failed wait gives -1 and the loop below is skipped, but lookForLate still runs.
        const int n = ::epoll_wait(mEpoll.get(), events, 128, kTurnMs);
        for (int i = 0; i < n && !mStopping; ++i) {
            const uint64_t id = events[i].data.u64;
            // The counter is never read back: stop() alone writes it, with mStopping already set,
            // so the loop is about to end.
            if (id == kWakeId) continue;
            if (id == kListenerId) {
                acceptAll();
                continue;
            }
            // Gone already when an earlier event of the turn dropped it.
            auto it = mConnections.find(id);
            if (it == mConnections.end()) continue;
            Connection& c = *it->second;
            if (c.state == Connection::State::Writing)
                onWritable(c);
            else
                onReadable(c);
        }
        lookForLate();
    }
}

void HttpServer::acceptAll() {
    for (int n = 0; n < kAcceptsPerTurn; ++n) {
        sockaddr_in addr{};
        socklen_t length = sizeof addr;
        int fd = ::accept4(mListener.get(), reinterpret_cast<sockaddr*>(&addr), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: wait a turn rather than spin on the ready listener.
                noteDropped("waited: no descriptor left to accept them");
                // An empty event mask keeps the listener registered but silent; lookForLate turns
                // it on again once the pause is over. Clients meanwhile wait in the system's
                // queue.
                epoll_event none{0, {.u64 = kListenerId}};
                ::epoll_ctl(mEpoll.get(), EPOLL_CTL_MOD, mListener.get(), &none);
                mAcceptPausedUntil = nowMs() + kTurnMs;
            }
            return;
        }
        const uint32_t peer = ntohl(addr.sin_addr.s_addr);
        // Room is made before the new connection is entered, so it can't be the one chosen to go.
        makeRoomFor(peer);
        auto c = std::make_unique<Connection>();
        c->id = ++mNextId;
        c->fd = OwnedFd(fd);
        c->peer = peer;
        c->opened = c->heard = nowMs();
        c->place = mByActivity.insert(mByActivity.end(), c->id);
        ++mPerPeer[peer];
        Connection& ref = *c;
        mConnections.emplace(c->id, std::move(c));
        mOpen = mConnections.size();
        // Registered before the first read, because an answer given there changes the watched
        // events, which epoll allows only for a descriptor already added.
        epoll_event ev{EPOLLIN, {.u64 = ref.id}};
        ::epoll_ctl(mEpoll.get(), EPOLL_CTL_ADD, fd, &ev);
        // The request usually came with the connection: answer it before another accept can crowd it out.
        onReadable(ref);
    }
}

void HttpServer::makeRoomFor(uint32_t peer) {
    auto perPeer = mPerPeer.find(peer);
    // With a perClient of 8 and 8 open, the one of this peer longest without traffic goes and the
    // new one is the eighth again. The total is checked afterwards, so this drop may already have
    // made room there.
    if (perPeer != mPerPeer.end() && perPeer->second >= mLimits.perClient) {
        for (uint64_t id : mByActivity)
            if (mConnections.at(id)->peer == peer) {
                drop(id, "dropped for a newer one of its client");
                break;
            }
    }
    if (mConnections.size() >= mLimits.connections && !mByActivity.empty())
        drop(mByActivity.front(), "dropped for a newer one");
}

void HttpServer::touch(Connection& c) {
    c.heard = nowMs();
    // splice moves the node without invalidating its iterator, so c.place stays right. The front
    // of the list is therefore always the connection idle longest.
    mByActivity.splice(mByActivity.end(), mByActivity, c.place);
}

void HttpServer::watch(Connection& c, uint32_t events) {
    epoll_event ev{events, {.u64 = c.id}};
    ::epoll_ctl(mEpoll.get(), EPOLL_CTL_MOD, c.fd.get(), &ev);
}

void HttpServer::onReadable(Connection& c) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(c.fd.get(), buffer, sizeof buffer, 0);
        if (got > 0) {
            touch(c);
            // What follows the answer is not read; one chunk a turn, so a flood of it holds nobody up.
            if (c.state == Connection::State::Lingering) return;
            c.in.append(buffer, size_t(got));
            const size_t end = c.in.find("\r\n\r\n");
            // The end is looked for before the size counts, so a head completed by the chunk that
            // passes headBytes is still parsed; only one without an end gets 431. Nothing may
            // follow answer(), which can drop the connection.
            if (end != std::string::npos || c.in.size() > mLimits.headBytes) return answer(c);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got < 0 && errno == EINTR) continue;
        // The client closed or failed: nothing more to answer.
        return drop(c.id, nullptr);
    }
}

void HttpServer::answer(Connection& c) {
    HttpRequest request;
    HttpAnswer reply;
    const size_t end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) {
        reply.status = 431;
        reply.body = "request head too large";
    } else if (!parseHead(c.in.substr(0, end), request)) {
        reply.status = 400;
        reply.body = "bad request";
    } else {
        try {
            reply = mHandler(request);
        } catch (const std::exception& e) {
            if (mLog) mLog(request.method + " " + request.target + " failed: " + e.what());
            reply = HttpAnswer{};
            reply.status = 500;
            reply.body = "server error";
        }
    }
    c.in.clear();
    c.in.shrink_to_fit();
    // HEAD gets the same header as GET, Content-Length included, but no body; a file opened for it
    // is not handed to the connection.
    const bool head = request.method == "HEAD";
    const size_t bytes = reply.file ? reply.fileBytes : reply.body.size();
    c.out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
            "\r\nContent-Type: " + reply.type + "\r\nContent-Length: " + std::to_string(bytes) +
            "\r\nConnection: close\r\n\r\n";
    if (!head) {
        if (reply.file) {
            c.file = std::move(reply.file);
            c.fileBytes = reply.fileBytes;
        } else {
            c.out += reply.body;
        }
    }
    c.state = Connection::State::Writing;
    // From here on only room to write matters; reading is watched again when the answer is out.
    // The write is tried at once, and a short answer usually needs no further turn.
    watch(c, EPOLLOUT);
    onWritable(c);
}

void HttpServer::onWritable(Connection& c) {
    while (c.sent < c.out.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error here instead of a
        // SIGPIPE, which by default ends the process. If 4000 of 10000 bytes are taken, the next
        // round goes on at 4000.
        const ssize_t put = ::send(c.fd.get(), c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (put <= 0) return drop(c.id, nullptr);
        c.sent += size_t(put);
        touch(c);
    }
    while (c.file && size_t(c.fileAt) < c.fileBytes) {
        // sendfile moves fileAt on by itself, so nothing is added here.
        const ssize_t put = ::sendfile(c.fd.get(), c.file.get(), &c.fileAt, c.fileBytes - size_t(c.fileAt));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // A file that shrank or failed under us ends the answer short: the client sees it cut.
        if (put <= 0) return drop(c.id, nullptr);
        touch(c);
    }
    // Sent: say so and wait a little for the client's close, so unread bytes of its
    // own never turn the close into a reset that could lose the answer's end.
    c.out.clear();
    c.out.shrink_to_fit();
    c.file.reset();
    ::shutdown(c.fd.get(), SHUT_WR);
    c.state = Connection::State::Lingering;
    // Restarted so that lingerMs counts from the end of the answer and not from the accept.
    c.opened = nowMs();
    watch(c, EPOLLIN);
}

// An id already gone is ignored. A null `why` marks an ordinary end, which is not counted for the
// log.
void HttpServer::drop(uint64_t id, const char* why) {
    auto it = mConnections.find(id);
    if (it == mConnections.end()) return;
    Connection& c = *it->second;
    if (why) noteDropped(why);
    ::epoll_ctl(mEpoll.get(), EPOLL_CTL_DEL, c.fd.get(), nullptr);
    // Needs c.place, so it comes before the erase from mConnections, which destroys the
    // connection.
    mByActivity.erase(c.place);
    // A peer's entry goes with its last connection, so the map does not grow with every address
    // ever seen.
    if (auto peer = mPerPeer.find(c.peer); peer != mPerPeer.end() && --peer->second == 0) mPerPeer.erase(peer);
    mConnections.erase(it);
    mOpen = mConnections.size();
}

void HttpServer::lookForLate() {
    const double now = nowMs();
    if (mAcceptPausedUntil > 0 && now >= mAcceptPausedUntil) {
        mAcceptPausedUntil = 0;
        epoll_event listen{EPOLLIN, {.u64 = kListenerId}};
        ::epoll_ctl(mEpoll.get(), EPOLL_CTL_MOD, mListener.get(), &listen);
    }
    // Collected first and dropped afterwards, as a drop erases from the map being walked here.
    std::vector<std::pair<uint64_t, const char*>> late;
    for (const auto& [id, c] : mConnections) {
        // Measured from `opened`, so a client sending its head byte by byte gains no time. An
        // answer is measured from `heard` instead: a slow download may go on as long as bytes keep
        // moving.
        if (c->state == Connection::State::Reading && now - c->opened > mLimits.headMs)
            late.emplace_back(id, "closed: no whole request in time");
        else if (c->state == Connection::State::Writing && now - c->heard > mLimits.sendMs)
            late.emplace_back(id, "closed: the answer was not read in time");
        else if (c->state == Connection::State::Lingering && now - c->opened > mLimits.lingerMs)
            late.emplace_back(id, nullptr);
    }
    for (const auto& [id, why] : late) drop(id, why);
    // Drops are summed by reason and logged at most once a second, so 40 of a kind make one line
    // with the count 40.
    if (!mDropped.empty() && now - mDroppedLogged >= 1000) {
        mDroppedLogged = now;
        for (const auto& [why, count] : mDropped)
            if (mLog) mLog(std::to_string(count) + (count == 1 ? " connection " : " connections ") + why);
        mDropped.clear();
    }
}

void HttpServer::noteDropped(const char* why) { ++mDropped[why]; }

}  // namespace server::web
