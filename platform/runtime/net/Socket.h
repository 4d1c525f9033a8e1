#pragma once
// The runtime's TCP socket: non-blocking, with its events delivered on the main
// loop, never from inside the call that caused them: Event "connect", Event
// "close" (the peer closed), IOErrorEvent "ioError", ProgressEvent "socketData".
// A close by this side raises no event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/net/SocketPump.h"

namespace runtime {

class Socket : public EventDispatcher, public detail::Pollable {
public:
    Socket();
    ~Socket() override;

    // Starts connecting; a connection or attempt under way is dropped first.
    void connect(const std::string& host, int32_t port);
    bool connected() const { return mState == State::Connected; }
    bool connecting() const { return mState == State::Connecting; }
    void close();

    size_t bytesAvailable() const { return mIn.size(); }
    // Moves every received byte into `out` (replacing its content, no copy).
    void readAll(std::vector<uint8_t>& out);
    // Queues bytes for sending; throws IOError when not connected.
    void writeBytes(const uint8_t* data, size_t size);
    // Sends what is queued as far as the connection takes it now; the rest goes
    // out as the connection drains.
    void flush();

    // Bytes received since construction (diagnostics and tests).
    uint64_t totalBytesRead() const { return mTotalRead; }

    // Wraps a descriptor that is already connected (a ServerSocket's accepted one).
    static std::shared_ptr<Socket> adopt(int fd);

    std::string className() const override { return "Socket"; }
    int pollFd() const override { return mFd; }
    short pollEvents() const override;
    bool hasPendingEvent() const override { return !mPendingError.empty(); }
    void service(short revents) override;

private:
    enum class State { Idle, Connecting, Connected };
    void fail(const std::string& message);
    void closeFd();
    void sendQueued();

    int mFd = -1;
    State mState = State::Idle;
    std::vector<uint8_t> mIn;
    std::unique_ptr<uint8_t[]> mSlice;  // one read's storage, made once
    std::vector<uint8_t> mOut;
    size_t mOutHead = 0;
    std::string mPendingError;
    uint64_t mTotalRead = 0;
    Subscriptions mLife;  // a listener may destroy the socket while it reads
};

}  // namespace runtime
