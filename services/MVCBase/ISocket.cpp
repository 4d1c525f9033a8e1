#include "services/MVCBase/ISocket.h"

#include "platform/runtime/lang/Error.h"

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

}  // namespace MVCBase
