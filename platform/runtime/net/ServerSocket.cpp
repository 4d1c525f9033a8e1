/*
 * Opens a non-blocking IPv4 listening socket and turns each waiting connection into a connect
 * event. bind() must come before listen(), and the descriptor is offered for polling only once
 * listening. Each accepted descriptor passes to a Socket, which closes it when its last holder
 * lets go.
 */
#include "platform/runtime/net/ServerSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/lang/Error.h"

namespace runtime {

ServerSocket::~ServerSocket() { close(); }

void ServerSocket::bind(int32_t localPort, const std::string& localAddress) {
    close();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(localPort));
    // A port out of range is refused before any socket is opened; the cast above would have turned
    // 70000 into 4464.
    if (localPort < 0 || localPort > 65535 || ::inet_pton(AF_INET, localAddress.c_str(), &addr.sin_addr) != 1)
        throw IOError("Error #2031: Socket Error. bad address " + localAddress, 2031);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) throw IOError(std::string("Error #2031: Socket Error. ") + std::strerror(errno), 2031);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first, because close() may overwrite errno.
        int err = errno;
        ::close(fd);
        throw IOError(std::string("Error #2031: Socket Error. bind: ") + std::strerror(err), 2031);
    }
    // Port 0 lets the system choose, so the real port is read back.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    mFd = fd;
    mPort = ntohs(addr.sin_port);
}

void ServerSocket::listen(int32_t backlog) {
    if (mFd < 0) throw IllegalOperationError("Error #2002: Operation attempted on invalid socket.", 2002);
    if (::listen(mFd, backlog) != 0) throw IOError(std::string("Error #2031: Socket Error. listen: ") + std::strerror(errno), 2031);
    mListening = true;
}

void ServerSocket::close() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    mListening = false;
}

short ServerSocket::pollEvents() const { return POLLIN; }

void ServerSocket::service(short revents) {
    if (!(revents & POLLIN)) return;
    for (;;) {
        int fd = ::accept4(mFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        ServerSocketConnectEvent e(Event::CONNECT, Socket::adopt(fd));
        dispatchEvent(e);
        // A handler may have closed the server, which leaves no descriptor for the next accept.
        if (!mListening) return;
    }
}

}  // namespace runtime
