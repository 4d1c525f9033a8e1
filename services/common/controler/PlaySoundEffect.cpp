/*
 * Subscribes to the sound request on the dispatcher and turns each request into one key for the
 * provider of PlaySoundEffectAsks.
 */
#include "services/common/controler/PlaySoundEffect.h"

#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/controler/PlaySoundEffectAsks.h"

namespace common::controler {

using common::Events::EffectMessage;
using common::Events::GameDispatcher;

void PlaySoundEffect::onRegist() {
    // Registering again first drops the old subscription, so a request does not play twice.
    sSubs.clear();
    sSubs += GameDispatcher::addNotify(EffectMessage::PlaySoundEffect,
                                       runtime::Listener([](common::Events::ParamEvent* e) { onExcute(e); }));
}

void PlaySoundEffect::onRemove() { sSubs.clear(); }

void PlaySoundEffect::onExcute(common::Events::ParamEvent* event) {
    if (!event) return;
    const runtime::Value& request = event->param;
    runtime::Value id = request.get("soundId");
    runtime::Value name = request.get("soundName");
    runtime::Value key = runtime::Value::null();
    // With soundId 0 and soundName "click" the key is "click"; with neither it stays null and is
    // still passed on.
    if (!id.isNullish() && id.toNumber() != 0)
        key = id;
    else if (!name.isNullish() && !name.toString().empty())
        key = name;
    Seams::Seam<PlaySoundEffectAsks>::ask().playEffect(key);
}

}  // namespace common::controler
