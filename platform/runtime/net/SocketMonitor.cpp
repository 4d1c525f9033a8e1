/*
 * Tries one TCP connection and turns the first outcome into a status event: a connect means
 * available, while an error, a close or the timeout means unavailable. report() ends the probe
 * before it dispatches, so the remaining outcomes stay quiet.
 */
#include "platform/runtime/net/SocketMonitor.h"

#include "platform/runtime/net/Socket.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

SocketMonitor::SocketMonitor(std::string host, int32_t port) : mHost(std::move(host)), mPort(port) {}

SocketMonitor::~SocketMonitor() {
    if (mTimeoutId) clearTimeout(mTimeoutId);
}

void SocketMonitor::start() {
    stop();
    mRunning = true;
    beginProbe();
}

void SocketMonitor::stop() {
    mRunning = false;
    endProbe();
}

void SocketMonitor::beginProbe() {
    mProbe = std::make_unique<Socket>();
    mProbe->addEventListener(Event::CONNECT, Listener([this] { report(true); }));
    mProbe->addEventListener(IOErrorEvent::IO_ERROR, Listener([this] { report(false); }));
    mProbe->addEventListener(Event::CLOSE, Listener([this] { report(false); }));
    mTimeoutId = setTimeout([this] {
        // The timer has fired, so its id is forgotten before endProbe() could clear it.
        mTimeoutId = 0;
        report(false);
    }, PROBE_TIMEOUT_MS);
    mProbe->connect(mHost, mPort);
}

void SocketMonitor::endProbe() {
    if (mTimeoutId) clearTimeout(mTimeoutId);
    mTimeoutId = 0;
    // Closed but not destroyed, since report() may be running inside this probe's own listener.
    if (mProbe) mProbe->close();
}

void SocketMonitor::report(bool available) {
    if (!mRunning) return;
    mAvailable = available;
    endProbe();
    StatusEvent e(StatusEvent::STATUS, available ? "Service.available" : "Service.unavailable", "status");
    dispatchEvent(e);
}

}  // namespace runtime
