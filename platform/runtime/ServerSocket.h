#pragma once
// The runtime's listening TCP socket: accepted connections arrive as connected
// Sockets through onConnect, delivered by pumpSockets() on the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Socket.h"
#include "platform/runtime/SocketPump.h"

namespace runtime {

class ServerSocket : public detail::Pollable {
public:
    ServerSocket() = default;
    ~ServerSocket() override;

    Delegate<const std::shared_ptr<Socket>&> onConnect;

    // Binds to the address and port (0 picks a free port); throws IOError.
    void bind(int32_t localPort = 0, const std::string& localAddress = "127.0.0.1");
    void listen(int32_t backlog = 16);
    void close();
    bool bound() const { return mFd >= 0; }
    bool listening() const { return mListening; }
    int32_t localPort() const { return mPort; }

    int pollFd() const override { return mListening ? mFd : -1; }
    short pollEvents() const override;
    void service(short revents) override;

private:
    int mFd = -1;
    int32_t mPort = 0;
    bool mListening = false;
};

}  // namespace runtime
