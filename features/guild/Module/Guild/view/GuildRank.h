#pragma once
// Partial: the members page opens empty; its lists and member actions come later.
// The guild members page with the ranking lists.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Guild::view {

class GuildRank : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 130;
    static constexpr const char* LAYOUT = "guild/guild_rank.ui";

    GuildRank() {
        setKey(KEY);
        hasReturnBtn = true;
        setUiRPath(LAYOUT);
    }
    std::string className() const override { return "GuildRank"; }
};

}  // namespace Module::Guild::view
