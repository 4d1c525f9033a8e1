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
};

}  // namespace Module::pvp::model
