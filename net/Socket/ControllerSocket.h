#pragma once
// The connection as the controller base sees it (MVCBase::ISocket): forwards to
// CustomSocket::getInstance(). Handlers receive the message as a pointer that
// may be declared as the message class; as on the connection itself, a handler
// added twice runs twice and one removal takes out every registration.
#include <cstdint>
#include <vector>

#include "net/Socket/CustomSocket.h"
#include "services/MVCBase/ISocket.h"

namespace Socket {

class ControllerSocket : public MVCBase::ISocket {
public:
    // `message`: a message object made with std::make_shared, or null for an
    // empty body. Anything else is a TypeError.
    void sendMessage(uint32_t id, const runtime::Object* message) override;
    void addCmdListener(uint32_t id, const CmdHandler& handler) override;
    void removeCmdListener(uint32_t id, const CmdHandler& handler) override;

private:
    struct Entry {
        uint32_t id;
        CmdHandler handler;
        CustomSocket::CmdHandler forward;
    };
    std::vector<Entry> mEntries;
};

}  // namespace Socket
