#pragma once
// What the controllers use of the one server connection. The connection object
// of the network layer implements it and provides itself through the seam
// ConnectionAsks (a test provides its fake the same way).
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MessageBody.h"
#include "services/common/Seams/Seam.h"

namespace MVCBase {

namespace detail {

// The message class a handler's parameter names: `const std::shared_ptr<M>&`,
// `std::shared_ptr<M>` or `const M&`; void for a handler without one.
template <class Params>
struct HandlerMessage {
    static_assert(std::tuple_size_v<Params> <= 1, "a message handler takes the message or nothing");
};
template <>
struct HandlerMessage<std::tuple<>> {
    using type = void;
};
template <class P>
struct HandlerMessage<std::tuple<P>> {
    using type = std::remove_cvref_t<P>;
};
template <class M>
struct HandlerMessage<std::tuple<std::shared_ptr<M>>> {
    using type = std::remove_const_t<M>;
};
template <class M>
struct HandlerMessage<std::tuple<const std::shared_ptr<M>&>> {
    using type = std::remove_const_t<M>;
};

// The class a typed registration is for: the one named, else the handler's.
template <class Named, class Params>
using MessageOf = std::conditional_t<std::is_void_v<Named>, typename HandlerMessage<Params>::type, Named>;

template <class M, class Params>
constexpr void checkHandler() {
    static_assert(!std::is_void_v<M>,
                  "a handler without a message parameter names its class: on<SCMDxxxx>(...); a frame "
                  "without a class is handled with on(id, ...)");
    static_assert(
        requires { M::CMD; }, "the message class declares no command id (VELMORA_COMMAND)");
    static_assert(M::velmoraFromServer, "handlers take messages the server sends (VELMORA_COMMAND)");
    using Declared = typename HandlerMessage<Params>::type;
    static_assert(std::is_void_v<Declared> || std::is_same_v<Declared, M>,
                  "the handler's parameter is not the message class of the id");
}

}  // namespace detail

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

    // ---- typed layer over the two above ----------------------------------------
    //
    // A handler of a server message class, registered under the class's id:
    //   mSubs += socket.on(this, &Self::handle1500);   // void handle1500(const std::shared_ptr<SCMD1500>&)
    //   mSubs += socket.on<SCMD1500>(this, &Self::refresh);   // void refresh(): the class named
    //   mSubs += socket.on([](const std::shared_ptr<SCMD1500>& m) { ... });
    // The handler gets a message, never null: a frame of the id without a body
    // of the class is logged and skipped (a handler without a parameter runs
    // for every frame). The same listener as CmdHandler(owner, method), so
    // removeCmdListener with either form takes it out.
    template <class M = void, class C, class Ret, class... P>
    runtime::Subscription on(C* owner, Ret (C::*handler)(P...)) {
        using Msg = detail::MessageOf<M, std::tuple<P...>>;
        detail::checkHandler<Msg, std::tuple<P...>>();
        auto call = [owner, handler](auto&&... m) { (owner->*handler)(std::forward<decltype(m)>(m)...); };
        return addCmdListener(Msg::CMD,
                              CmdHandler::standingFor(typed<Msg, std::tuple<P...>>(std::move(call)), owner, handler));
    }
    template <class M = void, class F>
    runtime::Subscription on(F handler) {
        using Params = typename runtime::detail::CallableTraits<std::decay_t<F>>::Params;
        using Msg = detail::MessageOf<M, Params>;
        detail::checkHandler<Msg, Params>();
        return addCmdListener(Msg::CMD, CmdHandler(typed<Msg, Params>(std::move(handler))));
    }
    // A frame that has no message class (nothing, or a bare value the handler
    // does not read): the id is named.
    template <class C, class Ret>
    runtime::Subscription on(int32_t id, C* owner, Ret (C::*handler)()) {
        return addCmdListener(id, CmdHandler(owner, handler));
    }
    template <class F>
    runtime::Subscription on(int32_t id, F handler) {
        static_assert(std::tuple_size_v<typename runtime::detail::CallableTraits<std::decay_t<F>>::Params> == 0,
                      "a frame without a message class reaches a handler without parameters");
        return addCmdListener(id, CmdHandler(std::move(handler)));
    }

    // Sends a client message class under its id: send(std::make_shared<CCMD1515>(...))
    // or send(CCMD1500()) (moved into a new shared object).
    template <class M>
    void send(std::shared_ptr<M> message) {
        static_assert(
            requires { M::CMD; }, "the message class declares no command id (VELMORA_REQUEST)");
        static_assert(!M::velmoraFromServer, "the client sends requests (VELMORA_REQUEST)");
        sendMessage(M::CMD, MessageBody(std::move(message)));
    }
    template <class M, class = std::enable_if_t<std::is_class_v<M> && !std::is_lvalue_reference_v<M>>>
    void send(M&& message) {
        send(std::make_shared<M>(std::move(message)));
    }
    // A frame without a body.
    void send(uint32_t id) { sendMessage(id); }

    // The shared connection (common::Seams::Seam<ConnectionAsks>); throws
    // IllegalOperationError when none is provided.
    static std::shared_ptr<ISocket> shared();

private:
    // Logs a frame of `id` whose body is not the handler's class `className`.
    static void skipFrame(int32_t id, const char* className, const runtime::Object* body);

    // Adapts `call` (declared with `Params`: the message, or nothing) to the
    // untyped handler. No allocation per frame: a checked downcast and a shared
    // pointer that aliases the delivered one.
    template <class M, class Params, class F>
    static auto typed(F call) {
        return [call = std::move(call)](const std::shared_ptr<runtime::Object>& body) mutable {
            if constexpr (std::tuple_size_v<Params> == 0) {
                call();
            } else {
                auto* m = dynamic_cast<M*>(body.get());
                if (!m) return skipFrame(M::CMD, M::velmoraClassName, body.get());
                using P = std::remove_cvref_t<std::tuple_element_t<0, Params>>;
                if constexpr (runtime::detail::IsSharedPtr<P>::value)
                    call(std::shared_ptr<M>(body, m));
                else
                    call(*m);
            }
        };
    }
};

// The controllers' one connection, asked of the network layer, which provides
// it at start-up (Socket::CustomSocket::installForControllers).
struct ConnectionAsks {
    static constexpr const char* NAME = "ConnectionAsks";
    virtual ~ConnectionAsks() = default;
    // The connection, made on first use; null when there is none.
    virtual std::shared_ptr<ISocket> connection() {
        common::Seams::unanswered(NAME, "connection");
        return nullptr;
    }
};

// Answers with one given connection: one it keeps, or one its owner keeps
// (none once the owner let it go).
class GivenConnection : public ConnectionAsks {
public:
    static std::shared_ptr<GivenConnection> keeping(std::shared_ptr<ISocket> socket) {
        auto given = std::make_shared<GivenConnection>();
        given->mKept = std::move(socket);
        return given;
    }
    static std::shared_ptr<GivenConnection> watching(std::weak_ptr<ISocket> socket) {
        auto given = std::make_shared<GivenConnection>();
        given->mWatched = std::move(socket);
        return given;
    }
    // Provides `socket` as the shared connection, kept while it is provided.
    static void provide(std::shared_ptr<ISocket> socket) {
        common::Seams::Seam<ConnectionAsks>::provide(keeping(std::move(socket)));
    }
    std::shared_ptr<ISocket> connection() override { return mKept ? mKept : mWatched.lock(); }

private:
    std::shared_ptr<ISocket> mKept;
    std::weak_ptr<ISocket> mWatched;
};

}  // namespace MVCBase
