#pragma once
// Tokens of registrations, and the bag an owner keeps them in.
//
// Every registration of a listener or callback (both event dispatchers, the bus,
// socket handlers, the juggler, timers, frame-delay callbacks) also returns a
// Subscription. An object that registers keeps the tokens in its own
// Subscriptions; clearing or destroying the bag takes every registration out, and
// a dispatch already under way does not call them any more, so the object may go
// away in the middle of a dispatch. A dropped token changes nothing: the
// registration stays until it is removed the usual way.
//
//   class View {
//       runtime::Subscriptions mSubs;   // last member: cleared first on destruction
//       ...
//       mSubs += stage->addEventListener("enterFrame", EventListener(this, &View::onFrame));
//       mSubs += GameDispatcher::addNotify("evt", runtime::Listener(this, &View::onEvt));
//   };
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Delegate.h"

namespace runtime {

// One registration as its source keeps it. The source holds it strongly while it
// is registered; tokens watch it weakly.
class Registration {
public:
    virtual ~Registration() = default;
    // Takes the registration out of its source (nothing when it already left it)
    // and marks it cancelled, so a dispatch in progress skips it.
    virtual void cancel() = 0;
    bool cancelled() const { return mCancelled; }

protected:
    // True the first time; false when it was cancelled before.
    bool markCancelled() {
        if (mCancelled) return false;
        mCancelled = true;
        return true;
    }

private:
    bool mCancelled = false;
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<Registration>& registration) : mRegistration(registration) {}

    // Ends the registration; nothing when it or its source is gone.
    void cancel() {
        if (auto r = mRegistration.lock()) r->cancel();
        mRegistration.reset();
    }
    // Still registered with a live source.
    bool active() const {
        auto r = mRegistration.lock();
        return r && !r->cancelled();
    }

private:
    std::weak_ptr<Registration> mRegistration;
};

class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    void add(Subscription token) {
        // Tokens of one-off registrations (a finished tween, a fired delay) drop out.
        if (mTokens.size() >= mPruneAt) {
            std::erase_if(mTokens, [](const Subscription& s) { return !s.active(); });
            mPruneAt = std::max<size_t>(16, mTokens.size() * 2);
        }
        mTokens.push_back(std::move(token));
    }
    Subscriptions& operator+=(Subscription token) {
        add(std::move(token));
        return *this;
    }

    // Cancels every registration and voids every callback made by bind().
    void clear() {
        std::vector<Subscription> tokens;
        tokens.swap(mTokens);
        for (auto& t : tokens) t.cancel();
        mLife.reset();
        mPruneAt = 16;
    }

    // Tokens kept, ended ones not yet dropped included (for tests and diagnostics).
    size_t size() const { return mTokens.size(); }
    // Registrations still held (for tests and diagnostics).
    size_t activeCount() const {
        size_t n = 0;
        for (const auto& t : mTokens) n += t.active() ? 1 : 0;
        return n;
    }

    // A callback that does nothing once this bag is cleared or destroyed: for
    // work that has no token of its own (main-loop posts, loader completions,
    // callbacks handed to other objects). It keeps the parameters of `f`, so it
    // can become a Delegate.
    template <class F>
    auto bind(F f) {
        using Params = typename detail::CallableTraits<std::decay_t<F>>::Params;
        return bindWith(watch(), std::move(f), static_cast<Params*>(nullptr));
    }

    // Expires once this bag is cleared or destroyed: an owner that calls out
    // (dispatches an event) and may be destroyed by the call checks it afterwards.
    std::weak_ptr<const void> watch() {
        if (!mLife) mLife = std::make_shared<char>();
        return mLife;
    }

private:
    template <class F, class... P>
    static auto bindWith(std::weak_ptr<const void> life, F f, std::tuple<P...>*) {
        return [life = std::move(life), f = std::move(f)](P... p) mutable {
            if (!life.expired()) f(std::forward<P>(p)...);
        };
    }

    std::vector<Subscription> mTokens;
    size_t mPruneAt = 16;
    std::shared_ptr<char> mLife;
};

}  // namespace runtime
