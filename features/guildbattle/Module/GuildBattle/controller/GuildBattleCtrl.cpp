#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"

namespace Module::GuildBattle::controller {

GuildBattleCtrl::GuildBattleCtrl() = default;

void GuildBattleCtrl::send_leave_battle() {
    mInBattle = false;
    send(CMD_LEAVE);
}

}  // namespace Module::GuildBattle::controller
