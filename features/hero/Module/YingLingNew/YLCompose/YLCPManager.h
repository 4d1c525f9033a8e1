#pragma once
// The star-up model. Partial: the result slot the hero controller writes, until
// hero growth lands.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::YingLingNew::YLCompose {

class YLCPManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<YLCPManager> getInstance();
    static void resetInstance();
    // Throws "YLCPManager is a singleton!" while the instance exists.
    YLCPManager();

    std::string className() const override { return "YLCPManager"; }

    // The last star-up result.
    int32_t CP_RESULT = 0;
};

}  // namespace Module::YingLingNew::YLCompose
