#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"

namespace Module::GuildBattle::manager {

GuildBattleMgr::GuildBattleMgr() = default;

}  // namespace Module::GuildBattle::manager
