/*
 * Probes a local address with a socket monitor and checks the status event it gives. A real server
 * socket is opened or closed to make the address answer or refuse, and the loop is run until the
 * report or the connection has arrived.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/net/ServerSocket.h"
#include "platform/runtime/net/SocketMonitor.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"

using namespace runtime;

namespace {
struct Findings {
    std::optional<bool> available;
    std::string code;
    int reports = 0;
    // The listener keeps references to this object and to the monitor, so both must live as long
    // as reports can come.
    void watch(SocketMonitor& m) {
        m.addEventListener(StatusEvent::STATUS, Listener([this, &m](StatusEvent* e) {
            available = m.available();
            code = e->code();
            ++reports;
        }));
    }
};
}  // namespace

TEST(SocketMonitor, ReportsWhetherTheAddressTakesAConnection) {
    ScopedManualClock clock;
    ServerSocket server;
    // Port 0 lets the system choose a free port, which localPort() then tells.
    server.bind(0, "127.0.0.1");
    server.listen();

    SocketMonitor up("127.0.0.1", server.localPort());
    Findings f;
    f.watch(up);
    up.start();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return f.reports == 1; }));
    EXPECT_TRUE(*f.available);
    EXPECT_EQ(f.code, "Service.available");

    server.close();
    // Nothing listens on the port any more, so the same address now refuses the connection.
    SocketMonitor down("127.0.0.1", up.port());
    Findings g;
    g.watch(down);
    down.start();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return g.reports == 1; }));
    EXPECT_FALSE(*g.available);
    EXPECT_EQ(g.code, "Service.unavailable");
}

TEST(SocketMonitor, AStoppedMonitorReportsNothing) {
    ScopedManualClock clock;
    ServerSocket server;
    server.bind(0, "127.0.0.1");
    server.listen();
    int accepted = 0;
    server.addEventListener(Event::CONNECT, Listener([&] { ++accepted; }));

    SocketMonitor m("127.0.0.1", server.localPort());
    Findings f;
    f.watch(m);
    m.start();
    m.stop();
    // The probe reached the server, yet the stopped monitor stays silent, also
    // once its probe time has passed.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return accepted == 1; }));
    // A probe timer that survived stop() would fall due here and report.
    clock->advance(SocketMonitor::PROBE_TIMEOUT_MS);
    EventLoop::instance().runPending();
    EXPECT_EQ(f.reports, 0);
}
