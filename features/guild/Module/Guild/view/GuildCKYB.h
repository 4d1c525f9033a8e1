#pragma once
// Partial: the received-help page opens empty; its list of lent heroes comes later.
// The received-help page: the heroes members lent to the player.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Guild::view {

class GuildCKYB : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1114;
    static constexpr const char* LAYOUT = "guild/guild_yuanbingview.ui";

    GuildCKYB() {
        setKey(KEY);
        hasReturnBtn = true;
        setUiRPath(LAYOUT);
    }
    std::string className() const override { return "GuildCKYB"; }
};

}  // namespace Module::Guild::view
