#pragma once
// The main screen's models against the loopback peer: game folders in temporary
// folders (tables are written to the bundle's data folder), a connected session,
// and the bus events a test names recorded in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/Socket/MessageBody.h"
#include "platform/runtime/lang/Subscription.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TempDir.h"

namespace mainscreentest {

class MainScreenEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a table into the bundle's data folder.
    void writeTable(const std::string& name, const std::string& xml) const;
    // Records the bus events of these names ("name" each time one is raised).
    void listen(std::initializer_list<const char*> names);
    std::vector<std::string> takeEvents();
    // The peer sends a frame; returns once the client's handlers have run.
    void serverSends(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());
    // Command ids of the frames the client sent since the last call.
    std::vector<uint16_t> takeRequests();
    // Waits until the peer has received `count` frames since the last takeRequests().
    bool waitForRequests(size_t count);

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    testsupport::ServerSession session;

private:
    std::vector<std::string> mEvents;
    size_t mSeen = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace mainscreentest
