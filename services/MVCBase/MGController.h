#pragma once
// Base of every feature controller: holds the shared server connection and
// registers itself in the list of all controllers, over which the release of
// view resources and of static data can be run at once.
//
// The list holds every live controller in order of construction; dispose()
// leaves a controller in it, destruction takes it out.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/events/EventDispatcher.h"
#include "services/MVCBase/ISocket.h"

namespace MVCBase {

class MGController : public runtime::EventDispatcher {
public:
    using CmdHandler = ISocket::CmdHandler;

    // Takes the shared connection (ISocket::shared(); throws when none is installed).
    MGController();
    ~MGController() override;
    MGController(const MGController&) = delete;
    MGController& operator=(const MGController&) = delete;

    std::string className() const override { return "MGController"; }

    virtual void openView(const runtime::Value& data = runtime::Value());
    virtual void dispose();
    virtual void disposeViewResource();
    virtual void disposeStatic();

    // disposeViewResource() / disposeStatic() on every listed controller, front to
    // back; a controller's failure is reported and the sweep goes on.
    static void disposeMgViewRes();
    static void disposeMgStatics();

    static const std::vector<MGController*>& mgCtrls();

protected:
    // A controller that never talks to the server (the server clock): no
    // connection needed, _Socket stays null.
    struct WithoutSocket {};
    explicit MGController(WithoutSocket);

    // The connection's typed handlers and sends (ISocket::on, ISocket::send):
    //   mSubs += on(this, &Self::handle1500);
    //   send(std::make_shared<msg::CCMD1515>(...));
    template <class M = void, class... A>
    runtime::Subscription on(A&&... a) {
        if constexpr (std::is_void_v<M>)
            return _Socket->on(std::forward<A>(a)...);
        else
            return _Socket->template on<M>(std::forward<A>(a)...);
    }
    template <class... A>
    void send(A&&... a) {
        _Socket->send(std::forward<A>(a)...);
    }

    std::shared_ptr<ISocket> _Socket;
};

}  // namespace MVCBase
