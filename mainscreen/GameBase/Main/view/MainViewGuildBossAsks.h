#pragma once
// What the main window asks the guild boss: whether the player is in its
// scene, where the bottom buttons are ignored.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewGuildBossAsks {
    static constexpr const char* NAME = "MainViewGuildBossAsks";
    virtual ~MainViewGuildBossAsks() = default;
    virtual bool guildBossInScene() {
        common::Seams::unanswered(NAME, "guildBossInScene");
        return false;
    }
};

}  // namespace GameBase::Main::view
