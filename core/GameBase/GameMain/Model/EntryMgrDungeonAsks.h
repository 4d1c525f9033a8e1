#pragma once
// What the unlock rules ask of the dungeon records (a later library).
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::GameMain::Model {

struct EntryMgrDungeonAsks {
    static constexpr const char* NAME = "EntryMgrDungeonAsks";
    virtual ~EntryMgrDungeonAsks() = default;

    // Whether the dungeon scene manager holds a record of the dungeon and it is open.
    virtual bool isDungeonOpen(int32_t dungeon) {
        (void)dungeon;
        common::Seams::unanswered(NAME, "isDungeonOpen");
        return false;
    }
};

}  // namespace GameBase::GameMain::Model
