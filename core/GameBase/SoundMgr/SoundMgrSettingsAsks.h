#pragma once
// What the sound manager asks of the player's settings (a feature): the music
// and effect switches.
#include <cstdint>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::SoundMgr {

struct SoundMgrSettingsAsks {
    static constexpr const char* NAME = "SoundMgrSettingsAsks";
    virtual ~SoundMgrSettingsAsks() = default;

    // The player's setting of a key. Unprovided, music and effects are on (the
    // sound manager decides).
    virtual int32_t settingValue(const std::string& key) {
        (void)key;
        common::Seams::unanswered(NAME, "settingValue");
        return 1;
    }
};

}  // namespace GameBase::SoundMgr
