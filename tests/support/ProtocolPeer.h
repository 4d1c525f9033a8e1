#pragma once
// A small game-server stand-in on loopback for tests: it listens on 127.0.0.1,
// speaks the framing, decodes the client's frames with the same message
// declarations the client uses, and answers from a script. Everything runs on
// the test's thread through the runtime's socket pump.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/FrameReader.h"
#include "net/Socket/Message.h"
#include "net/Socket/MessageBody.h"

namespace runtime {
class ServerSocket;
class ServerSocketConnectEvent;
class Socket;
}  // namespace runtime

namespace testsupport {

// ::Socket, not runtime::Socket, in files that use namespace runtime.
class ProtocolPeer : private ::Socket::FrameReader::Sink {
public:
    struct Received {
        uint16_t id = 0;
        std::vector<uint8_t> frame;  // the whole frame as it arrived
        std::vector<uint8_t> body;
        std::shared_ptr<::Socket::Message> message;  // null for ids without a known class
    };
    using Script = std::function<void(ProtocolPeer&, const Received&)>;

    ProtocolPeer();
    ~ProtocolPeer() override;

    int32_t port() const { return mPort; }

    // Client ids the peer decodes; the client's own request classes are known.
    void knowClientMessage(uint16_t id, const ::Socket::ClassInfo& info) { mClientClasses[id] = &info; }
    // Runs `script` for every frame with this id, after it is recorded.
    void on(uint16_t id, Script script) { mScripts[id] = std::move(script); }

    // Frames to the client connected last.
    void send(uint16_t id, const ::Socket::MessageBody& body = ::Socket::MessageBody());
    void sendRaw(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> frame(uint16_t id, const ::Socket::MessageBody& body = ::Socket::MessageBody());
    // A frame around body bytes written by hand (which no message class may write).
    static std::vector<uint8_t> rawFrame(uint16_t id, const std::vector<uint8_t>& body);

    const std::vector<Received>& received() const { return mReceived; }
    std::vector<uint16_t> receivedIds() const;
    void clearReceived() { mReceived.clear(); }
    size_t accepted() const { return mAccepted; }
    bool clientConnected() const;
    // Closes the client's connection from the server side.
    void dropClient();
    // Stops accepting connections (the port then refuses them) and starts again.
    void stopListening();
    void listenAgain();

private:
    void onAccept(runtime::ServerSocketConnectEvent* e);
    void onClientData();
    void onFrame(uint16_t id, uint16_t lengthField, const uint8_t* body, size_t size) override;

    std::unique_ptr<runtime::ServerSocket> mServer;
    std::shared_ptr<runtime::Socket> mClient;
    std::shared_ptr<runtime::Socket> mRetired;  // dropped from inside its own event
    ::Socket::FrameReader mReader;
    std::map<uint16_t, const ::Socket::ClassInfo*> mClientClasses;
    std::map<uint16_t, Script> mScripts;
    std::vector<Received> mReceived;
    std::vector<uint8_t> mChunk;
    int32_t mPort = 0;
    size_t mAccepted = 0;
};

}  // namespace testsupport
