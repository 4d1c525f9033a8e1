#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The village's buildings, records and flags.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::village::manager {

class VillageMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(VillageMgr, Shared, getInstance, Account)
public:
    VillageMgr();

    std::string className() const override { return "VillageMgr"; }
};

}  // namespace Module::village::manager
