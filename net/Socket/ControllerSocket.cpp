/*
 * Bridges the raw pointers of the controller interface to the shared pointers of the one
 * CustomSocket. Each registration gets its own wrapper delegate, and mEntries keeps id, handler
 * and wrapper together, because the connection knows the wrapper and not the handler it was made
 * from.
 */
#include "net/Socket/ControllerSocket.h"

#include "platform/runtime/lang/Error.h"

namespace Socket {

void ControllerSocket::sendMessage(uint32_t id, const runtime::Object* message) {
    if (!message) {
        CustomSocket::getInstance().sendMessage(id);
        return;
    }
    // An object that no shared_ptr owns, such as one on the stack, gives an empty pointer here, so
    // it ends in the same TypeError as a wrong class.
    std::shared_ptr<const runtime::Object> shared = message->weak_from_this().lock();
    auto typed = std::dynamic_pointer_cast<const Message>(shared);
    if (!typed)
        throw runtime::TypeError("sendMessage takes a message object shared by std::make_shared, not a " +
                                     message->className(),
                                 1034);
    CustomSocket::getInstance().sendMessage(id, MessageBody(std::const_pointer_cast<Message>(typed)));
}

void ControllerSocket::addCmdListener(uint32_t id, const CmdHandler& handler) {
    CustomSocket::CmdHandler forward([handler](const std::shared_ptr<runtime::Object>& m) { handler(m.get()); });
    mEntries.push_back(Entry{id, handler, forward});
    CustomSocket::getInstance().addCmdListener(static_cast<int32_t>(id), forward);
}

void ControllerSocket::removeCmdListener(uint32_t id, const CmdHandler& handler) {
    // Goes backwards so that erasing entry i leaves the lower indices, still to be visited, in
    // place.
    for (size_t i = mEntries.size(); i-- > 0;) {
        if (mEntries[i].id != id || !(mEntries[i].handler == handler)) continue;
        CustomSocket::getInstance().removeCmdListener(static_cast<int32_t>(id), mEntries[i].forward);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Socket
