#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The summoning activities' lists, ranks and claimed flags.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::CallActivity::model {

class YLCallActivityManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCallActivityManager, Shared, instance, Account)
public:
    YLCallActivityManager();

    std::string className() const override { return "YLCallActivityManager"; }
};

}  // namespace Module::YingLingNew::CallActivity::model
