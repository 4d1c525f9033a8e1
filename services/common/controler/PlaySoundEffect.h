#pragma once
// Short sounds on request: "PlaySoundEffect" on the bus with {soundId} or
// {soundName} goes to the sound manager's one-shot effects (an id of 0 counts
// as absent; an id wins over a name).
#include <functional>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Events {
class ParamEvent;
}

namespace common::controler {

class PlaySoundEffect {
public:
    PlaySoundEffect() = delete;

    // The sound manager's playEffect (the program installs it; the sound
    // manager lies in a later library).
    static inline std::function<void(const runtime::Value& key)> playEffect;

    static void onRegist();
    static void onRemove();
    static void onExcute(common::Events::ParamEvent* event);

private:
    static inline runtime::Subscriptions sSubs;
};

}  // namespace common::controler
