#pragma once
// What the main window asks the battle: the dungeon under way, during which
// some dungeon types block the bottom buttons.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewBattleAsks {
    static constexpr const char* NAME = "MainViewBattleAsks";
    virtual ~MainViewBattleAsks() = default;
    // The dungeon type of the current scene's dungeon record; -1 without one.
    virtual int32_t sceneCopyType() {
        common::Seams::unanswered(NAME, "sceneCopyType");
        return -1;
    }
};

}  // namespace GameBase::Main::view
