#pragma once
// The runtime's network availability monitor for one server address. After
// start() it reports once, with a StatusEvent "status" (code
// "Service.available" or "Service.unavailable"), whether a TCP connection to
// the address can be opened (it opens one and closes it at once); no answer
// within PROBE_TIMEOUT_MS on the clock counts as unavailable. Derived classes
// may find out by other means.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class Socket;

class SocketMonitor : public EventDispatcher {
public:
    static constexpr double PROBE_TIMEOUT_MS = 5000;

    SocketMonitor(std::string host, int32_t port);
    ~SocketMonitor() override;
    std::string className() const override { return "SocketMonitor"; }

    void start();
    void stop();
    bool available() const { return mAvailable; }
    bool running() const { return mRunning; }
    const std::string& host() const { return mHost; }
    int32_t port() const { return mPort; }

protected:
    // How the finding is made; the default opens a TCP connection to the address.
    virtual void beginProbe();
    virtual void endProbe();
    // Records the finding and raises "status" (only while running).
    void report(bool available);

private:
    std::string mHost;
    int32_t mPort;
    bool mAvailable = false;
    bool mRunning = false;
    std::unique_ptr<Socket> mProbe;
    uint32_t mTimeoutId = 0;
};

}  // namespace runtime
