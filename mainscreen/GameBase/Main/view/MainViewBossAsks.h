#pragma once
// What the main window asks the bosses: whether the player is in the world or
// guild boss's scene, where the bottom buttons are ignored.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewBossAsks {
    static constexpr const char* NAME = "MainViewBossAsks";
    virtual ~MainViewBossAsks() = default;
    virtual bool worldBossInScene() {
        common::Seams::unanswered(NAME, "worldBossInScene");
        return false;
    }
    virtual bool guildBossInScene() {
        common::Seams::unanswered(NAME, "guildBossInScene");
        return false;
    }
};

}  // namespace GameBase::Main::view
