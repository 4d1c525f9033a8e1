#pragma once
// What the sound manager asks of the battle's dungeons: the music group of a
// dungeon it skips to.
#include <cstdint>

#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::SoundMgr {

struct SoundMgrDungeonAsks {
    static constexpr const char* NAME = "SoundMgrDungeonAsks";
    virtual ~SoundMgrDungeonAsks() = default;

    // The dungeon's music group; null for none.
    virtual runtime::Value dungeonMusic(int32_t dungeon) {
        (void)dungeon;
        common::Seams::unanswered(NAME, "dungeonMusic");
        return runtime::Value::null();
    }
};

}  // namespace GameBase::SoundMgr
