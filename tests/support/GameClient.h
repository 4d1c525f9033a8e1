#pragma once
// A game-protocol client of the local server for the server's tests.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/LoopWait.h"

namespace testsupport {

// One client connection and what it received, decoded into the client's classes
// (several at once: the client's own connection object is one per process).
struct GameClient : Socket::FrameReader::Sink {
    struct Got {
        int32_t id;
        std::shared_ptr<Socket::Message> message;
    };
    GameClient() { socket->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(this, &GameClient::read)); }
    ~GameClient() override { socket->close(); }
    void read() {
        socket->readAll(chunk);
        reader.feed(chunk.data(), chunk.size(), *this);
    }
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        const auto& map = Socket::CommandMap::getInstance();
        runtime::ByteArray bytes(body, size);
        if (map.isNeedUnCompress(id)) bytes.uncompress(1 << 20);
        std::shared_ptr<Socket::Message> message;
        if (const auto* info = map.classOf(id)) {
            Socket::MessageCodec::DecodeResult result;
            message = Socket::MessageCodec::decodeNew(*info, bytes.data().data(), bytes.length(), result);
        }
        got.push_back({id, message});
    }
    void send(uint32_t id, const Socket::MessageBody& body) {
        std::vector<uint8_t> frame;
        Socket::MessageCodec::encodeFrame(uint16_t(id), body, frame);
        socket->writeBytes(frame.data(), frame.size());
        socket->flush();
    }
    size_t countOf(int32_t id) const {
        return size_t(std::count_if(got.begin(), got.end(), [id](const Got& g) { return g.id == id; }));
    }
    template <class T>
    std::shared_ptr<T> lastOf(int32_t id) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return std::dynamic_pointer_cast<T>(it->message);
        return nullptr;
    }
    // Sends and turns the loop until `count` more messages of `replyId` arrived.
    template <class T = Socket::Message>
    std::shared_ptr<T> ask(uint32_t id, const Socket::MessageBody& body, int32_t replyId, size_t count = 1) {
        const size_t before = countOf(replyId);
        send(id, body);
        if (!testsupport::runLoopUntil([&] { return countOf(replyId) >= before + count; })) return nullptr;
        return lastOf<T>(replyId);
    }
    // The code of the server error the request gets; -1 without one.
    int32_t errorOf(uint32_t id, const Socket::MessageBody& body) {
        auto error = ask<Socket::sysCmd::SCMD9002>(id, body, 9002);
        return error ? error->a_ErrCode->value : -1;
    }

    // After an accepted login: the role made (named `newRole`, when not empty) and
    // the role data read to the login's end (1544).
    bool enter(const std::string& newRole) {
        if (!newRole.empty()) {
            auto create = std::make_shared<Socket::loginCmd::CCMD102>();
            create->a_serverId = common::BaseData::Int16(1);
            create->b_userName = newRole;
            create->c_sex = common::BaseData::Int8(0);
            create->m_role_cfg = common::BaseData::Int16(3);
            auto made = ask<Socket::loginCmd::SCMD102>(102, create, 102);
            if (!made || made->a_state->value != 0) return false;  // 0: made
        }
        return ask(101, std::make_shared<Socket::loginCmd::CCMD101>(), 1544) != nullptr;
    }

    std::shared_ptr<runtime::Socket> socket = std::make_shared<runtime::Socket>();
    Socket::FrameReader reader;
    std::vector<uint8_t> chunk;
    std::vector<Got> got;
};

}  // namespace testsupport
