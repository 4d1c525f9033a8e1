#pragma once
// What the main window asks the world boss: whether the player is in its
// scene, where the bottom buttons are ignored.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewBossAsks {
    static constexpr const char* NAME = "MainViewBossAsks";
    virtual ~MainViewBossAsks() = default;
    virtual bool worldBossInScene() {
        common::Seams::unanswered(NAME, "worldBossInScene");
        return false;
    }
};

}  // namespace GameBase::Main::view
