#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::GuildBattle::controller {

namespace {

std::shared_ptr<GuildBattleCtrl>& guildBattleCtrlSlot() {
    static std::shared_ptr<GuildBattleCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GuildBattleCtrl> GuildBattleCtrl::getInstance() {
    auto& instance = guildBattleCtrlSlot();
    if (!instance) instance = std::make_shared<GuildBattleCtrl>();
    return instance;
}

void GuildBattleCtrl::resetInstance() {
    auto& instance = guildBattleCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GuildBattleCtrl::GuildBattleCtrl() {
    if (guildBattleCtrlSlot()) throw runtime::Error("GuildBattleCtrl is a singleton!");
}

void GuildBattleCtrl::disposeStatic() {
    auto instance = guildBattleCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    guildBattleCtrlSlot().reset();
}

void GuildBattleCtrl::send_leave_battle() {
    mInBattle = false;
    send(CMD_LEAVE);
}

}  // namespace Module::GuildBattle::controller
