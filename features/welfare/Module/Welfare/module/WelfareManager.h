#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The welfare activities' records, notices and special ids.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::Welfare::module {

class WelfareManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<WelfareManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "WelfareManager is a singleton!" while the instance exists.
    WelfareManager();

    std::string className() const override { return "WelfareManager"; }
};

}  // namespace Module::Welfare::module
