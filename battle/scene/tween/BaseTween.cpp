#include "battle/scene/tween/BaseTween.h"

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/events/Event.h"

namespace scene::tween {

using engine::animation::Juggler;
using engine::animation::Transitions;
using engine::animation::Tween;

BaseTween::BaseTween(std::shared_ptr<runtime::Object> target, double time, const std::string& transition)
    : Tween(std::move(target), time, transition) {}

void BaseTween::start() {
    if (Juggler* juggler = engine::core::Engine::juggler())
        juggler->add(std::static_pointer_cast<BaseTween>(shared_from_this()));
}

void BaseTween::stop(bool complete) {
    if (!complete) {
        if (Juggler* juggler = engine::core::Engine::juggler()) juggler->remove(static_cast<IAnimatable*>(this));
        return;
    }
    // Each end may drop the chain's other owners: hold the tween being ended.
    std::shared_ptr<Tween> current = std::static_pointer_cast<Tween>(shared_from_this());
    while (current) {
        std::shared_ptr<Tween> next = current->nextTween();
        if (auto* own = dynamic_cast<ITween*>(current.get()))
            own->complete();
        else
            completeATween(*current);
        // A chain that loops back ends once round.
        if (next.get() == this) break;
        current = std::move(next);
    }
}

void BaseTween::complete() { completeATween(*this); }

void BaseTween::completeATween(Tween& tween) {
    std::shared_ptr<runtime::Object> hold = tween.shared_from_this();
    tween.dispatchEventWith(engine::events::Event::REMOVE_FROM_JUGGLER);
    // The listeners may have disposed the tween: call what it holds now, from copies.
    runtime::Function onComplete = tween.onComplete();
    if (!onComplete) return;
    runtime::Array args = tween.onCompleteArgs();
    onComplete(args);
}

void BaseTween::dispose() {
    reset(nullptr, 0, Transitions::LINEAR);
    setTransitionFunc({});
    removeEventListeners();
    if (Juggler* juggler = engine::core::Engine::juggler()) juggler->remove(static_cast<IAnimatable*>(this));
}

}  // namespace scene::tween
