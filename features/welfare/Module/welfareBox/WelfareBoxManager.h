#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The reward boxes' awards.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::welfareBox {

class WelfareBoxManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<WelfareBoxManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "WelfareBoxManager is a singleton!" while the instance exists.
    WelfareBoxManager();

    std::string className() const override { return "WelfareBoxManager"; }
};

}  // namespace Module::welfareBox
