#pragma once
// What the controllers use of the one server connection. The connection object
// of the network layer implements it and publishes itself with setShared().
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MessageBody.h"

namespace MVCBase {

class ISocket {
public:
    // Receives each arriving message of its command id, decoded into a fresh
    // message object (null when the frame had none); a handler may declare the
    // message class it expects (checked downcast) or no parameter.
    using CmdHandler = runtime::Delegate<const std::shared_ptr<runtime::Object>&>;

    virtual ~ISocket() = default;

    // Sends one frame: a message object, a bare value or nothing (empty body).
    virtual void sendMessage(uint32_t id, const MessageBody& message = MessageBody()) = 0;
    // Handlers run in order of registration; one added twice runs twice. The
    // token ends this registration; removeCmdListener ends every registration
    // of the handler for the id.
    virtual runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler) = 0;
    virtual void removeCmdListener(int32_t id, const CmdHandler& handler) = 0;

    // Installs the function that gives the shared connection (creating it on first use).
    static void setShared(std::function<std::shared_ptr<ISocket>()> provider);
    // The shared connection; throws IllegalOperationError when none is installed.
    static std::shared_ptr<ISocket> shared();
};

}  // namespace MVCBase
