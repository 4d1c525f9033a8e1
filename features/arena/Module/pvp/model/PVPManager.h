#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The PvP data.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::pvp::model {

class PVPManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(PVPManager, Shared, getInstance, Account)
public:
    PVPManager();

    std::string className() const override { return "PVPManager"; }

    // Refreshes the player-fight "new" mark from the arena's and plunder's
    // unseen counts; plunder's own counts come with its work.
    void checkNewLabel() {}
};

}  // namespace Module::pvp::model
