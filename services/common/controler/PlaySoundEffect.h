#pragma once
// Short sounds on request: "PlaySoundEffect" on the bus with {soundId} or
// {soundName} goes to the sound manager's one-shot effects (an id of 0 counts
// as absent; an id wins over a name). The sound manager lies in a later
// library and answers PlaySoundEffectAsks.
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Events {
class ParamEvent;
}

namespace common::controler {

class PlaySoundEffect {
public:
    PlaySoundEffect() = delete;

    static void onRegist();
    static void onRemove();
    static void onExcute(common::Events::ParamEvent* event);

private:
    static inline runtime::Subscriptions sSubs;
};

}  // namespace common::controler
