#pragma once
// A connection that sends nothing and delivers nothing, for benchmarks of
// controllers that take the shared connection.
#include <memory>

#include "services/MVCBase/ISocket.h"

namespace benchsupport {

class QuietSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}

    // Publishes a quiet connection as the shared one.
    static void install() {
        auto socket = std::make_shared<QuietSocket>();
        MVCBase::GivenConnection::provide(socket);
    }
};

}  // namespace benchsupport
