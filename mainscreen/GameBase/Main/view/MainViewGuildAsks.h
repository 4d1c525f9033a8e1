#pragma once
// What the main window asks the guild: membership, which sends the chat
// button to the guild chat.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewGuildAsks {
    static constexpr const char* NAME = "MainViewGuildAsks";
    virtual ~MainViewGuildAsks() = default;
    // Whether the player belongs to a guild (chat's check, without a tip).
    virtual bool guildExists() {
        common::Seams::unanswered(NAME, "guildExists");
        return false;
    }
};

}  // namespace GameBase::Main::view
