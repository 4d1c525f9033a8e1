#pragma once
// A connection that keeps what the client sends, installed as the shared one
// while it lives.
#include <memory>
#include <utility>
#include <vector>

#include "services/MVCBase/ISocket.h"

namespace battletest {

class RecordingSocket : public MVCBase::ISocket {
public:
    struct Sent {
        uint32_t id;
        MVCBase::MessageBody body;
    };

    static std::shared_ptr<RecordingSocket> install() {
        auto socket = std::make_shared<RecordingSocket>();
        common::Seams::Seam<MVCBase::ConnectionAsks>::provide(MVCBase::GivenConnection::watching(socket));
        return socket;
    }

    void sendMessage(uint32_t id, const MVCBase::MessageBody& message) override { sent.push_back({id, message}); }
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}

    std::vector<Sent> sent;
};

}  // namespace battletest
