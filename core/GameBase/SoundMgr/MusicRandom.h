#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/lang/Record.h"

namespace GameBase::SoundMgr {

// A music group: background tracks are drawn from its music ids (texts).
class MusicRandom : public runtime::Record {
public:
    VELMORA_RECORD(MusicRandom,
        (int32_t, id),
        (int32_t, type),
        (std::shared_ptr<runtime::Array>, randomGroup))
};

}  // namespace GameBase::SoundMgr
