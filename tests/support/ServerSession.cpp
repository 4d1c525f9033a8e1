/*
 * Drives one CustomSocket against the peer in the same process, running the event loop after each
 * send until the effect shows. Frames from the client are collected by the peer and handed over by
 * takeSent, which uses a marker frame to know that earlier ones have arrived.
 */
#include "tests/support/ServerSession.h"

#include "net/Socket/CustomSocket.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/MVCBase/ISocket.h"
#include "tests/support/LoopWait.h"

namespace testsupport {

ServerSession::ServerSession() : mSocket(std::make_unique<Socket::CustomSocket>()) {
    Socket::CustomSocket::installForControllers();
}

ServerSession::~ServerSession() {
    // The socket goes first and the loop then runs what its end left queued, while the peer, a
    // member, still exists.
    mSocket.reset();
    runtime::EventLoop::instance().runPending();
    common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
}

bool ServerSession::connect() {
    mSocket->start("127.0.0.1", mPeer.port());
    // Both ends must report the connection, as one can see it before the other.
    return runLoopUntil([this] { return mSocket->mainSocket().connected() && mPeer.clientConnected(); });
}

std::vector<ProtocolPeer::Received> ServerSession::takeSent() {
    constexpr uint16_t kMarker = 106;
    mSocket->sendMessage(kMarker);
    const bool marked = runLoopUntil([this] {
        const auto& got = mPeer.received();
        return !got.empty() && got.back().id == kMarker;
    });
    auto frames = mPeer.received();
    // Without the marker the frames so far are returned whole, and the peer's record is cleared
    // either way.
    if (marked) frames.pop_back();
    mPeer.clearReceived();
    return frames;
}

bool ServerSession::serverSends(uint16_t id, const Socket::MessageBody& body) {
    int handled = 0;
    runtime::Subscriptions subs;
    subs += mSocket->addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    mPeer.send(id, body);
    return runLoopUntil([&] { return handled == 1; });
}

std::vector<std::string> ServerSession::takeSentText() {
    std::vector<std::string> out;
    for (const auto& f : takeSent()) {
        if (f.id == 106) continue;  // the connection's heartbeat
        std::string line = std::to_string(f.id) + ":";
        // Id 7 with body bytes 1 and 255 gives "7:1 255"; an empty body gives "7:".
        for (size_t i = 0; i < f.body.size(); ++i) line += (i ? " " : "") + std::to_string(f.body[i]);
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace testsupport
