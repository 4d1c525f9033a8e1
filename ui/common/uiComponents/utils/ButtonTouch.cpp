/*
 * Asks for the click sound by sending a notification that carries the sound's id, so the caller
 * needs no reference to whatever plays it.
 */
#include "ui/common/uiComponents/utils/ButtonTouch.h"

#include "platform/runtime/lang/Value.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"

namespace common::uiComponents::utils {

void ButtonTouch::requestClickSound() {
    Events::GameDispatcher::sendNotify(Events::EffectMessage::PlaySoundEffect,
                                       runtime::Value::object({{SOUND_ID, runtime::Value(CLICK_SOUND_ID)}}));
}

}  // namespace common::uiComponents::utils
