#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"

#include "platform/runtime/lang/Error.h"

namespace Module::GuildBattle::manager {

namespace {

std::shared_ptr<GuildBattleMgr>& guildBattleMgrSlot() {
    static std::shared_ptr<GuildBattleMgr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GuildBattleMgr> GuildBattleMgr::getInstance() {
    auto& instance = guildBattleMgrSlot();
    if (!instance) instance = std::make_shared<GuildBattleMgr>();
    return instance;
}

void GuildBattleMgr::resetInstance() {
    auto& instance = guildBattleMgrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GuildBattleMgr::GuildBattleMgr() {
    if (guildBattleMgrSlot()) throw runtime::Error("GuildBattleMgr is a singleton!");
}

}  // namespace Module::GuildBattle::manager
