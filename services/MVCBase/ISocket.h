#pragma once
// What the controllers use of the one server connection. The connection object
// of the network layer implements it and publishes itself with setShared().
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/lang/Delegate.h"

namespace MVCBase {

class ISocket {
public:
    // Receives each arriving message of its command id, decoded into a fresh
    // message object; a handler may declare the message class's pointer type.
    using CmdHandler = runtime::Delegate<runtime::Object*>;

    virtual ~ISocket() = default;

    // Sends one frame; a null message sends an empty body.
    virtual void sendMessage(uint32_t id, const runtime::Object* message) = 0;
    // Several handlers per id are allowed; the same handler twice is kept once.
    virtual void addCmdListener(uint32_t id, const CmdHandler& handler) = 0;
    virtual void removeCmdListener(uint32_t id, const CmdHandler& handler) = 0;

    // Installs the function that gives the shared connection (creating it on first use).
    static void setShared(std::function<std::shared_ptr<ISocket>()> provider);
    // The shared connection; throws IllegalOperationError when none is installed.
    static std::shared_ptr<ISocket> shared();
};

}  // namespace MVCBase
