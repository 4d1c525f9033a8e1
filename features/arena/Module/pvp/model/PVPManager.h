#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The PvP data.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::pvp::model {

class PVPManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<PVPManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "PVPManager is a singleton!" while the instance exists.
    PVPManager();

    std::string className() const override { return "PVPManager"; }
};

}  // namespace Module::pvp::model
