#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The summoning activities' lists, ranks and claimed flags.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::YingLingNew::CallActivity::model {

class YLCallActivityManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<YLCallActivityManager> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "YLCallActivityManager is a singleton!" while the instance exists.
    YLCallActivityManager();

    std::string className() const override { return "YLCallActivityManager"; }
};

}  // namespace Module::YingLingNew::CallActivity::model
