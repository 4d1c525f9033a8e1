#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The reward boxes' awards.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::welfareBox {

class WelfareBoxManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(WelfareBoxManager, Shared, getInstance, Account)
public:
    WelfareBoxManager();

    std::string className() const override { return "WelfareBoxManager"; }
};

}  // namespace Module::welfareBox
