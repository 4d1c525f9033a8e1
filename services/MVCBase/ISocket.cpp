/*
 * Finds the controllers' shared connection through the seam and logs frames a typed handler cannot
 * take.
 */
#include "services/MVCBase/ISocket.h"

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace MVCBase {

std::shared_ptr<ISocket> ISocket::shared() {
    std::shared_ptr<ISocket> socket = common::Seams::Seam<ConnectionAsks>::ask().connection();
    if (!socket) throw runtime::IllegalOperationError("No server connection is installed for the controllers");
    return socket;
}

// Only logs: the adapter made by typed() returns right after it, so the handler is not called for
// that frame.
void ISocket::skipFrame(int32_t id, const char* className, const runtime::Object* body) {
    runtime::trace("[WARNING] server message " + std::to_string(id) + " skipped by a handler of " + className + ": " +
                   (body ? "the frame decoded into " + body->className() : std::string("the frame had no body")));
}

}  // namespace MVCBase
