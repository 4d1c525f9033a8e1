#pragma once
// Puts a view's per-frame step on the engine's juggler without the juggler
// owning the view: the view holds the tick, and the tick forgets the step when
// stopped, so a tick the juggler still holds for a frame calls nothing.
#include <functional>
#include <memory>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::bossAttack::view {

class FrameTick {
public:
    explicit FrameTick(std::function<void(double)> step) : mStep(std::make_shared<Step>(std::move(step))) {}
    FrameTick(const FrameTick&) = delete;
    FrameTick& operator=(const FrameTick&) = delete;
    ~FrameTick() { stop(); }

    // On the engine's juggler (nothing without an engine); a second start adds nothing.
    void start() {
        if (mOn.active()) return;
        auto* juggler = engine::core::Engine::juggler();
        if (!juggler) return;
        mStep->on = true;
        mOn = juggler->add(mStep);
    }
    void stop() {
        mStep->on = false;
        mOn.cancel();
    }
    bool running() const { return mOn.active(); }

private:
    struct Step : engine::animation::IAnimatable {
        explicit Step(std::function<void(double)> f) : fn(std::move(f)) {}
        void advanceTime(double seconds) override {
            if (on && fn) fn(seconds);
        }
        std::function<void(double)> fn;
        bool on = false;
    };
    std::shared_ptr<Step> mStep;
    runtime::Subscription mOn;
};

}  // namespace Module::bossAttack::view
