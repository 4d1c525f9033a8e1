#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The guild battle ranks, progress and own standing.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::GuildBattle::manager {

class GuildBattleMgr : public MVCBase::MGManager {
public:
    static std::shared_ptr<GuildBattleMgr> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "GuildBattleMgr is a singleton!" while the instance exists.
    GuildBattleMgr();

    std::string className() const override { return "GuildBattleMgr"; }
};

}  // namespace Module::GuildBattle::manager
