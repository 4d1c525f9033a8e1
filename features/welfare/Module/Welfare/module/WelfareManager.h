#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The welfare activities' records, notices and special ids.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::module {

class WelfareManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(WelfareManager, Shared, getInstance, Account)
public:
    WelfareManager();

    std::string className() const override { return "WelfareManager"; }
};

}  // namespace Module::Welfare::module
