#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The village's buildings, records and flags.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::village::manager {

class VillageMgr : public MVCBase::MGManager {
public:
    static std::shared_ptr<VillageMgr> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "VillageMgr is a singleton!" while the instance exists.
    VillageMgr();

    std::string className() const override { return "VillageMgr"; }
};

}  // namespace Module::village::manager
