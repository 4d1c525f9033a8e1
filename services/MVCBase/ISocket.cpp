#include "services/MVCBase/ISocket.h"

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace MVCBase {

namespace {
std::function<std::shared_ptr<ISocket>()>& provider() {
    static std::function<std::shared_ptr<ISocket>()> p;
    return p;
}
}  // namespace

void ISocket::setShared(std::function<std::shared_ptr<ISocket>()> p) { provider() = std::move(p); }

std::shared_ptr<ISocket> ISocket::shared() {
    std::shared_ptr<ISocket> socket = provider() ? provider()() : nullptr;
    if (!socket) throw runtime::IllegalOperationError("No server connection is installed for the controllers");
    return socket;
}

void ISocket::skipFrame(int32_t id, const char* className, const runtime::Object* body) {
    runtime::trace("[WARNING] server message " + std::to_string(id) + " skipped by a handler of " + className + ": " +
                   (body ? "the frame decoded into " + body->className() : std::string("the frame had no body")));
}

}  // namespace MVCBase
