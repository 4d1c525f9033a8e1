#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The guild battle ranks, progress and own standing.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::GuildBattle::manager {

class GuildBattleMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(GuildBattleMgr, Shared, getInstance, Account)
public:
    GuildBattleMgr();

    std::string className() const override { return "GuildBattleMgr"; }
};

}  // namespace Module::GuildBattle::manager
