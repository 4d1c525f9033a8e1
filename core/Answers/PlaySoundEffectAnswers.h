#pragma once
// The sound requests play through the sound manager.
#include "services/common/controler/PlaySoundEffectAsks.h"

namespace velmora::answers {

class PlaySoundEffectAnswers : public common::controler::PlaySoundEffectAsks {
public:
    void playEffect(const runtime::Value& key) override;
};

}  // namespace velmora::answers
