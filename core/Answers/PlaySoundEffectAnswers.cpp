/*
 * Hands the sound key on unchanged to the sound manager's shared instance.
 */
#include "core/Answers/PlaySoundEffectAnswers.h"

#include "core/GameBase/SoundMgr/SoundMgr.h"

namespace velmora::answers {

void PlaySoundEffectAnswers::playEffect(const runtime::Value& key) {
    GameBase::SoundMgr::SoundMgr::getInstance().playEffect(key);
}

}  // namespace velmora::answers
