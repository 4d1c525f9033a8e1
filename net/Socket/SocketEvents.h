#pragma once
// The events the socket classes raise ("connect", "socket_error",
// "socketData", "socket_page_reach", "DATA_HUNGRY"): a type and one payload, as
// the runtime's event with a parameter. Listeners are delegates with identity:
// adding one twice keeps one registration; a listener added or removed during a
// dispatch takes effect from the next dispatch. An exception from a listener is
// logged and the other listeners still run.
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Value.h"

namespace Socket {

class SocketEventDispatcher;

struct SocketEvent {
    std::string type;
    runtime::Value param;
    SocketEventDispatcher* target = nullptr;  // set by dispatchEvent
    const runtime::Value& data() const { return param; }
};

class SocketEventDispatcher {
public:
    using Listener = runtime::Delegate<SocketEvent*>;

    virtual ~SocketEventDispatcher() = default;
    void addEventListener(const std::string& type, const Listener& listener);
    void removeEventListener(const std::string& type, const Listener& listener);
    bool hasEventListener(const std::string& type) const;
    void dispatchEvent(SocketEvent& event);
    void dispatch(const std::string& type, runtime::Value param = runtime::Value()) {
        SocketEvent e{type, std::move(param), this};
        dispatchEvent(e);
    }

private:
    std::map<std::string, std::vector<Listener>> mListeners;
};

}  // namespace Socket
