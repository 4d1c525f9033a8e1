#pragma once
// Partial: the send-help page opens empty; its hero list and lending come later.
// The send-help page: lends one of the player's heroes to the member asking.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Guild::view {

class GuildPCYB : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1115;
    static constexpr const char* LAYOUT = "guild/guild_send.ui";

    GuildPCYB() {
        setKey(KEY);
        hasReturnBtn = true;
        setUiRPath(LAYOUT);
    }
    std::string className() const override { return "GuildPCYB"; }

    // The member to help; 0 when none.
    int32_t accountId() const { return _accountId; }
    void setAccountId(int32_t value) { _accountId = value; }
    void updateView() {}

private:
    int32_t _accountId = 0;
};

}  // namespace Module::Guild::view
