#pragma once
// An engine tween that runs on the main juggler and can be ended early: the
// animated values stay where they are, but the juggler, the tween's group and its
// completion callback all hear that it ended.
#include <memory>
#include <string>

#include "battle/scene/tween/ITween.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"

namespace scene::tween {

class BaseTween : public engine::animation::Tween, public ITween {
public:
    BaseTween(std::shared_ptr<runtime::Object> target, double time,
              const std::string& transition = engine::animation::Transitions::LINEAR);

    void start() override;
    void stop(bool complete) override;
    void complete() override;
    // Drops callbacks, target and listeners and leaves the juggler; keeps nextTween.
    void dispose();

    // Ends any engine tween early: "removeFromJuggler" first, then its onComplete.
    static void completeATween(engine::animation::Tween& tween);

    std::string className() const override { return "BaseTween"; }
};

}  // namespace scene::tween
