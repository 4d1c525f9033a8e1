/*
 * Plays the server side of the game's protocol for a test, over a real socket on 127.0.0.1. Bytes
 * from the client go through mReader, which calls onFrame for each frame; onFrame records it,
 * decodes it if its class is known and runs the script set for its id. Answers leave through send
 * or sendRaw. One client is held at a time.
 */
#include "tests/support/ProtocolPeer.h"


#include "net/Socket/MessageCodec.h"
#include "net/Socket/RequestClasses.h"
#include "platform/runtime/net/ServerSocket.h"
#include "platform/runtime/net/Socket.h"

namespace testsupport {

ProtocolPeer::ProtocolPeer() {
    // Done before listening, so that the request classes are known when the first frame comes in.
    for (const auto& [id, info] : Socket::RequestClasses::getInstance().all()) knowClientMessage(id, *info);
    listenAgain();
}

ProtocolPeer::~ProtocolPeer() = default;

void ProtocolPeer::listenAgain() {
    mServer = std::make_unique<runtime::ServerSocket>();
    mServer->bind(mPort, "127.0.0.1");
    mServer->listen();
    // Remembers the port in use, so that a later listenAgain() binds the same one and a client can
    // reconnect to it.
    mPort = mServer->localPort();
    mServer->addEventListener(runtime::Event::CONNECT, runtime::Listener(this, &ProtocolPeer::onAccept));
}

void ProtocolPeer::stopListening() {
    if (mServer) mServer->close();
}

void ProtocolPeer::onAccept(runtime::ServerSocketConnectEvent* e) {
    ++mAccepted;
    mClient = e->socket();
    // Drops any half-read frame of the previous connection, which would otherwise be joined to the
    // new client's bytes.
    mReader.reset();
    mClient->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(this, &ProtocolPeer::onClientData));
}

bool ProtocolPeer::clientConnected() const { return mClient && mClient->connected(); }

void ProtocolPeer::dropClient() {
    if (mClient) mClient->close();
    // Keeps the closed socket object alive after mClient is cleared, since a script may drop the
    // client while that socket's data event is still running.
    mRetired = std::move(mClient);
    mReader.reset();
}

void ProtocolPeer::onClientData() {
    mClient->readAll(mChunk);
    mReader.feed(mChunk.data(), mChunk.size(), *this);
}

void ProtocolPeer::onFrame(uint16_t id, uint16_t lengthField, const uint8_t* body, size_t size) {
    Received r;
    r.id = id;
    r.body.assign(body, body + size);
    // Rebuilds the four header bytes, high byte first, so that frame holds the header and the body
    // together.
    r.frame = {static_cast<uint8_t>(lengthField >> 8), static_cast<uint8_t>(lengthField), static_cast<uint8_t>(id >> 8),
               static_cast<uint8_t>(id)};
    r.frame.insert(r.frame.end(), body, body + size);
    // A frame with an unknown id is still recorded, but its message stays unset.
    if (auto it = mClientClasses.find(id); it != mClientClasses.end()) {
        r.message = it->second->make();
        Socket::MessageCodec::decode(*r.message, body, size);
    }
    // Stored before the script runs, so the script already finds this frame in receivedIds().
    mReceived.push_back(r);
    if (auto it = mScripts.find(id); it != mScripts.end()) it->second(*this, mReceived.back());
}

std::vector<uint16_t> ProtocolPeer::receivedIds() const {
    std::vector<uint16_t> ids;
    for (auto& r : mReceived) ids.push_back(r.id);
    return ids;
}

std::vector<uint8_t> ProtocolPeer::frame(uint16_t id, const Socket::MessageBody& body) {
    std::vector<uint8_t> out;
    Socket::MessageCodec::encodeFrame(id, body, out, Socket::MessageCodec::Writer::Server);
    return out;
}

std::vector<uint8_t> ProtocolPeer::rawFrame(uint16_t id, const std::vector<uint8_t>& body) {
    // Sized once and filled: GCC 12 at -O2 takes an insert after a four-byte
    // list for a write out of bounds.
    std::vector<uint8_t> out(body.size() + 4);
    // The length counts the two id bytes and the body but not itself: a body of 3 bytes gives 5,
    // in a frame of 7.
    const size_t length = body.size() + 2;
    out[0] = static_cast<uint8_t>(length >> 8);
    out[1] = static_cast<uint8_t>(length & 0xFF);
    out[2] = static_cast<uint8_t>(id >> 8);
    out[3] = static_cast<uint8_t>(id & 0xFF);
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

void ProtocolPeer::send(uint16_t id, const Socket::MessageBody& body) { sendRaw(frame(id, body)); }

void ProtocolPeer::sendRaw(const std::vector<uint8_t>& bytes) {
    // Without a connected client the bytes are dropped silently, not queued.
    if (!clientConnected()) return;
    mClient->writeBytes(bytes.data(), bytes.size());
    mClient->flush();
}

}  // namespace testsupport
