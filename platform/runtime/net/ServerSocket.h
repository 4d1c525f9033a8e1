#pragma once
// The runtime's listening TCP socket: each accepted connection arrives as a
// ServerSocketConnectEvent "connect" carrying a connected Socket, on the main loop.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/net/SocketPump.h"

namespace runtime {

class ServerSocketConnectEvent : public Event {
public:
    ServerSocketConnectEvent(std::string type, std::shared_ptr<Socket> socket)
        : Event(std::move(type)), mSocket(std::move(socket)) {}
    const std::shared_ptr<Socket>& socket() const { return mSocket; }
    std::string className() const override { return "ServerSocketConnectEvent"; }

private:
    std::shared_ptr<Socket> mSocket;
};

class ServerSocket : public EventDispatcher, public detail::Pollable {
public:
    ServerSocket() = default;
    ~ServerSocket() override;

    // Binds to the address and port (0 picks a free port); throws IOError.
    void bind(int32_t localPort = 0, const std::string& localAddress = "127.0.0.1");
    // Connections the system completes and holds until accepted: enough for every
    // client of a burst of reconnects (the system caps it at its own limit).
    static constexpr int32_t DEFAULT_BACKLOG = 4096;
    void listen(int32_t backlog = DEFAULT_BACKLOG);
    void close();
    bool bound() const { return mFd >= 0; }
    bool listening() const { return mListening; }
    int32_t localPort() const { return mPort; }

    std::string className() const override { return "ServerSocket"; }
    int pollFd() const override { return mListening ? mFd : -1; }
    short pollEvents() const override;
    void service(short revents) override;

private:
    int mFd = -1;
    int32_t mPort = 0;
    bool mListening = false;
};

}  // namespace runtime
