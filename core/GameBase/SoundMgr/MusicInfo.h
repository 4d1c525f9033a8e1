#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::SoundMgr {

// One sound file of the catalogue: "Assets/music/" + musicName + ".mp3".
class MusicInfo : public runtime::Record {
public:
    VELMORA_RECORD(MusicInfo,
        (int32_t, id),
        (int32_t, musicType),
        (std::string, musicName),
        (int32_t, loopNum),  // plays of a one-shot effect
        (int32_t, loopGap),  // ms between the end of a background play and the next
        (std::string, otherInfo))
};

}  // namespace GameBase::SoundMgr
