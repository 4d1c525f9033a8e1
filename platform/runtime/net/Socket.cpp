/*
 * Runs a non-blocking TCP connection as a small state machine: connect() starts it, and service(),
 * given poll results, completes it, moves the data and dispatches the events. Received bytes
 * gather in mIn until readAll() takes them; written bytes wait in mOut, where mOutHead marks the
 * first unsent one. Failures in connect() and sendQueued() are stored in mPendingError and
 * dispatched from service(), so callers of connect() and flush() get no event in the middle of
 * their own call.
 */
#include "platform/runtime/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/lang/Error.h"

namespace runtime {

namespace {
constexpr size_t READ_SLICE = 64 * 1024;
// Upper bound read per pump, so one busy peer cannot stall the frame.
constexpr size_t READ_PER_PUMP = 4 * 1024 * 1024;

void setNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

std::string errorText(const char* what, int err) {
    return std::string("Error #2031: Socket Error. ") + what + ": " + std::strerror(err);
}
}  // namespace

Socket::Socket() = default;

Socket::~Socket() {
    // Expires the watch that service() holds, so it can tell when an event handler has destroyed
    // the socket.
    mLife.clear();
    closeFd();
}

// Starts out Connected, so an adopted socket dispatches no connect event of its own.
std::shared_ptr<Socket> Socket::adopt(int fd) {
    auto s = std::make_shared<Socket>();
    setNonBlocking(fd);
    s->mFd = fd;
    s->mState = State::Connected;
    return s;
}

void Socket::connect(const std::string& host, int32_t port) {
    closeFd();
    mIn.clear();
    mOut.clear();
    mOutHead = 0;
    mPendingError.clear();
    mState = State::Connecting;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* res = nullptr;
    std::string service = std::to_string(port);
    if (port < 0 || port > 65535) {
        mPendingError = "Error #2031: Socket Error. bad port " + service;
        return;
    }
    // Numeric addresses (the server list gives them) resolve without waiting; a
    // host name is looked up by the resolver in place.
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &res); rc != 0 || !res) {
        mPendingError = "Error #2031: Socket Error. cannot resolve " + host + ": " + ::gai_strerror(rc);
        return;
    }
    int fd = ::socket(res->ai_family, res->ai_socktype | SOCK_CLOEXEC, res->ai_protocol);
    if (fd < 0) {
        mPendingError = errorText("socket", errno);
        ::freeaddrinfo(res);
        return;
    }
    setNonBlocking(fd);
    int rc = ::connect(fd, res->ai_addr, res->ai_addrlen);
    // Kept before freeaddrinfo(), which may change errno.
    int err = errno;
    ::freeaddrinfo(res);
    mFd = fd;
    // EINPROGRESS is the normal answer of a non-blocking connect; service() learns the outcome
    // later.
    if (rc != 0 && err != EINPROGRESS) {
        // Reported on the next pump, as the runtime reports it asynchronously.
        mPendingError = errorText("connect", err);
        closeFd();
    }
}

// Ends without an event and drops unsent bytes. Bytes already received stay in mIn for readAll().
void Socket::close() {
    closeFd();
    mState = State::Idle;
    mPendingError.clear();
    mOut.clear();
    mOutHead = 0;
}

void Socket::closeFd() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
}

void Socket::readAll(std::vector<uint8_t>& out) {
    // Emptied before the swap, so mIn starts again empty and reuses the caller's storage; no bytes
    // are copied.
    out.clear();
    out.swap(mIn);
}

void Socket::writeBytes(const uint8_t* data, size_t size) {
    if (mState != State::Connected) throw IOError("Error #2002: Operation attempted on invalid socket.", 2002);
    // The buffer is reset only once all of it is sent. Until then new bytes follow the old: with
    // 100 queued and 60 sent, mOutHead is 60 and 40 remain.
    if (mOutHead == mOut.size()) {
        mOut.clear();
        mOutHead = 0;
    }
    mOut.insert(mOut.end(), data, data + size);
}

void Socket::flush() {
    if (mState != State::Connected) throw IOError("Error #2002: Operation attempted on invalid socket.", 2002);
    sendQueued();
}

void Socket::sendQueued() {
    while (mFd >= 0 && mOutHead < mOut.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which by default ends the process.
        ssize_t n = ::send(mFd, mOut.data() + mOutHead, mOut.size() - mOutHead, MSG_NOSIGNAL);
        if (n > 0) {
            mOutHead += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;  // the pump sends the rest when the connection drains
        } else {
            mPendingError = errorText("send", errno);
            return;
        }
    }
    if (mOutHead == mOut.size()) {
        mOut.clear();
        mOutHead = 0;
    }
}

short Socket::pollEvents() const {
    if (mState == State::Connecting) return POLLOUT;
    // POLLOUT is asked for only while bytes wait, since an idle connection is nearly always
    // writable and would wake poll at once.
    if (mState == State::Connected) return static_cast<short>(POLLIN | (mOutHead < mOut.size() ? POLLOUT : 0));
    return 0;
}

// The socket is closed and Idle before the event goes out, so a handler can call connect() again.
void Socket::fail(const std::string& message) {
    closeFd();
    mState = State::Idle;
    mOut.clear();
    mOutHead = 0;
    IOErrorEvent e(IOErrorEvent::IO_ERROR, message, 2031);
    dispatchEvent(e);
}

void Socket::service(short revents) {
    auto alive = mLife.watch();
    if (!mPendingError.empty()) {
        std::string message = std::move(mPendingError);
        mPendingError.clear();
        fail(message);
        return;
    }
    if (mState == State::Connecting) {
        int err = 0;
        socklen_t len = sizeof err;
        // Writability also follows a failed attempt, so SO_ERROR is what tells the two apart.
        if (::getsockopt(mFd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err != 0) {
            fail(errorText("connect", err));
            return;
        }
        if (!(revents & (POLLOUT | POLLERR | POLLHUP))) return;
        mState = State::Connected;
        Event e(Event::CONNECT);
        dispatchEvent(e);
        return;
    }
    if (mState != State::Connected) return;

    bool peerClosed = false;
    std::string readError;
    if (revents & (POLLIN | POLLHUP | POLLERR)) {
        size_t got = 0;
        // The limit is tested before each read, so the total can pass it by less than one slice.
        // What is left waits in the kernel for a later call.
        while (got < READ_PER_PUMP) {
            // Read into storage that is not filled first; only what arrived is appended.
            if (!mSlice) mSlice = std::make_unique_for_overwrite<uint8_t[]>(READ_SLICE);
            ssize_t n = ::recv(mFd, mSlice.get(), READ_SLICE, 0);
            if (n > 0) {
                mIn.insert(mIn.end(), mSlice.get(), mSlice.get() + n);
                got += static_cast<size_t>(n);
                continue;
            }
            if (n == 0) {
                peerClosed = true;
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                readError = errorText("recv", errno);
            }
            break;
        }
        mTotalRead += got;
        // Data goes out before an error or close seen in the same pass, so the peer's last bytes
        // are not lost behind it.
        if (got > 0) {
            ProgressEvent e(ProgressEvent::SOCKET_DATA, double(got), 0);
            dispatchEvent(e);
            // The handler may have destroyed or closed the socket; alive is tested first because
            // mState is gone with the object.
            if (alive.expired() || mState != State::Connected) return;
        }
    }
    if (!readError.empty()) {
        fail(readError);
        return;
    }
    if (peerClosed) {
        closeFd();
        mState = State::Idle;
        mOut.clear();
        mOutHead = 0;
        Event e(Event::CLOSE);
        dispatchEvent(e);
        return;
    }
    if (revents & POLLOUT) sendQueued();
    // Reports a failure of the send just above, or of a flush() made inside the data handler.
    if (!mPendingError.empty()) {
        std::string message = std::move(mPendingError);
        mPendingError.clear();
        fail(message);
    }
}

}  // namespace runtime
