#pragma once
// A client connected to the loopback peer the way the features see it: one
// CustomSocket published to the controllers (MVCBase::ISocket), a manual clock
// and the peer answering from the test's scripts. Controllers a test creates
// must be disposed before the session ends, since their handlers sit on its
// connection.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/utils/Clock.h"
#include "tests/support/ProtocolPeer.h"

namespace Socket {
class CustomSocket;
}

namespace testsupport {

class ServerSession {
public:
    ServerSession();
    ~ServerSession();
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    // Connects to the peer; false when the connection did not come up.
    bool connect();
    // The peer sends a frame; true once the client's handlers have had it.
    bool serverSends(uint16_t id, const Socket::MessageBody& body = Socket::MessageBody());

    ProtocolPeer& peer() { return mPeer; }
    Socket::CustomSocket& socket() { return *mSocket; }
    runtime::ManualClock& clock() { return *mClock; }

    // The frames the peer got since the last call: a marker sent now shows that
    // all before it have come (it is not among them).
    std::vector<ProtocolPeer::Received> takeSent();
    // The same frames as "id:b b b" lines (body bytes in decimal), heartbeats left out.
    std::vector<std::string> takeSentText();

private:
    runtime::ScopedManualClock mClock;
    ProtocolPeer mPeer;
    std::unique_ptr<Socket::CustomSocket> mSocket;
};

}  // namespace testsupport
