#pragma once
// A callback with an identity and a declared parameter count, as the runtime's
// function objects have: two delegates are the same listener when they wrap the
// same function bound to the same receiver, and a delegate declared with fewer
// parameters than the caller offers receives only the leading arguments.
//
//   Delegate<Event*, const Value&> d(this, &View::onTouch);   // arity from the method
//   Delegate<Event*, const Value&> l([](Event* e) { ... });   // identity of this lambda copy
//   auto w = Delegate<Event*>::weak(sharedView, &View::onTouch); // skipped once the view is gone
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

namespace detail {

template <class T>
struct CallableTraits : CallableTraits<decltype(&T::operator())> {};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...) const> {
    using Params = std::tuple<P...>;
};
template <class C, class R, class... P>
struct CallableTraits<R (C::*)(P...)> {
    using Params = std::tuple<P...>;
};
template <class R, class... P>
struct CallableTraits<R (*)(P...)> {
    using Params = std::tuple<P...>;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Converts a caller's argument to the declared parameter type, as the runtime
// coerces: a base pointer (raw or shared) to a derived one (checked; a shared
// one may be taken as a plain pointer), a Value to a number, Boolean or String.
template <class P, class A>
decltype(auto) coerceArg(A&& a) {
    using PD = std::remove_cvref_t<P>;
    using AD = std::remove_cvref_t<A>;
    if constexpr (std::is_convertible_v<A&&, P>) {
        return std::forward<A>(a);
    } else if constexpr (std::is_pointer_v<PD> && std::is_pointer_v<AD>) {
        if (!a) return static_cast<PD>(nullptr);
        auto* p = dynamic_cast<PD>(a);
        if (!p) throw TypeError("Type Coercion failed: cannot convert argument to the listener's parameter type", 1034);
        return p;
    } else if constexpr (std::is_pointer_v<PD> && IsSharedPtr<AD>::value) {
        // A listener may take a shared argument as a plain pointer, valid for the call.
        if (!a) return static_cast<PD>(nullptr);
        auto* p = dynamic_cast<PD>(a.get());
        if (!p) throw TypeError("Type Coercion failed: cannot convert argument to the listener's parameter type", 1034);
        return p;
    } else if constexpr (IsSharedPtr<PD>::value && IsSharedPtr<AD>::value) {
        if (!a) return PD();
        auto p = std::dynamic_pointer_cast<typename PD::element_type>(a);
        if (!p) throw TypeError("Type Coercion failed: cannot convert argument to the listener's parameter type", 1034);
        return p;
    } else if constexpr (std::is_same_v<AD, Value> && std::is_same_v<PD, bool>) {
        return a.toBoolean();
    } else if constexpr (std::is_same_v<AD, Value> && std::is_same_v<PD, int32_t>) {
        return a.toInt();
    } else if constexpr (std::is_same_v<AD, Value> && std::is_same_v<PD, uint32_t>) {
        return a.toUint();
    } else if constexpr (std::is_same_v<AD, Value> && std::is_floating_point_v<PD>) {
        return a.toNumber();
    } else if constexpr (std::is_same_v<AD, Value> && std::is_same_v<PD, std::string>) {
        return a.toString();
    } else {
        static_assert(sizeof(P) == 0, "listener parameter cannot be coerced from the caller's argument");
    }
}

using DelegateKey = std::array<unsigned char, 2 * sizeof(void*)>;

inline DelegateKey uniqueKey() {
    static std::atomic<uint64_t> next{1};
    DelegateKey k{};
    uint64_t id = next++;
    std::memcpy(k.data(), &id, sizeof id);
    k.back() = 0xA5;  // never equal to a member-function key of the same bytes
    return k;
}

template <class M>
DelegateKey keyOf(M method) {
    static_assert(sizeof(M) <= sizeof(DelegateKey));
    DelegateKey k{};
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
}

}  // namespace detail

template <class... Args>
class Delegate {
public:
    using Invoker = std::function<void(Args...)>;

    Delegate() = default;

    // A method bound to a receiver that outlives its registration.
    template <class R, class Ret, class... P>
    Delegate(R* receiver, Ret (R::*method)(P...))
        : mReceiver(receiver), mKey(detail::keyOf(method)), mArity(sizeof...(P)) {
        mInvoke = adapt<std::tuple<P...>>([receiver, method](auto&&... p) {
            (receiver->*method)(std::forward<decltype(p)>(p)...);
        });
    }

    // A method bound to a shared receiver, held weakly: the call is skipped once
    // the receiver is gone. Same identity as the plain bound form.
    template <class R, class Ret, class... P>
    static Delegate weak(const std::shared_ptr<R>& receiver, Ret (R::*method)(P...)) {
        Delegate d;
        d.mReceiver = receiver.get();
        d.mKey = detail::keyOf(method);
        d.mArity = sizeof...(P);
        std::weak_ptr<R> w = receiver;
        d.mInvoke = adapt<std::tuple<P...>>([w, method](auto&&... p) {
            if (auto r = w.lock()) (r.get()->*method)(std::forward<decltype(p)>(p)...);
        });
        return d;
    }

    // A free function: its address is its identity.
    template <class Ret, class... P>
    Delegate(Ret (*fn)(P...)) : mKey(detail::keyOf(fn)), mArity(sizeof...(P)) {
        mInvoke = adapt<std::tuple<P...>>([fn](auto&&... p) { fn(std::forward<decltype(p)>(p)...); });
    }

    // Any other callable (a non-generic lambda): each construction is a new
    // identity; copies of the delegate keep it. Pass `receiver` and `key` to give
    // it a stable identity instead.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>>>>
    Delegate(F f, const void* receiver = nullptr, const void* key = nullptr) {
        using Params = typename detail::CallableTraits<std::decay_t<F>>::Params;
        mArity = std::tuple_size_v<Params>;
        mReceiver = receiver;
        if (key) {
            mKey = detail::keyOf(key);
        } else {
            mKey = detail::uniqueKey();
        }
        mInvoke = adapt<Params>(std::move(f));
    }

    // A callable that stands in for `method` bound to `receiver` (an adapter of
    // it): the same listener as Delegate(receiver, method), so either form removes
    // the other.
    template <class F, class R, class Ret, class... P>
    static Delegate standingFor(F f, R* receiver, Ret (R::*method)(P...)) {
        Delegate d(std::move(f), receiver);
        d.mKey = detail::keyOf(method);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(mInvoke); }
    int arity() const { return mArity; }
    const void* receiver() const { return mReceiver; }

    bool operator==(const Delegate& o) const { return mReceiver == o.mReceiver && mKey == o.mKey; }
    bool operator!=(const Delegate& o) const { return !(*this == o); }

    void operator()(Args... args) const {
        if (mInvoke) mInvoke(std::forward<Args>(args)...);
    }

private:
    // Wraps a callable taking the leading parameters `Params` into one that takes all Args.
    template <class Params, class F>
    static Invoker adapt(F f) {
        constexpr size_t N = std::tuple_size_v<Params>;
        static_assert(N <= sizeof...(Args), "listener declares more parameters than the caller passes");
        return [f = std::move(f)](Args... args) mutable {
            auto all = std::forward_as_tuple(std::forward<Args>(args)...);
            [&]<size_t... I>(std::index_sequence<I...>) {
                f(detail::coerceArg<std::tuple_element_t<I, Params>>(std::get<I>(std::move(all)))...);
            }(std::make_index_sequence<N>{});
        };
    }

    Invoker mInvoke;
    const void* mReceiver = nullptr;
    detail::DelegateKey mKey{};
    int mArity = 0;
};

// A callback that takes an optional argument list (tween and delayed-call
// callbacks, functions stored in loosely typed records).
using Function = Delegate<const Array&>;

}  // namespace runtime
