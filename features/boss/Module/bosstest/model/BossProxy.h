#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The boss trial list.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::bosstest::model {

class BossProxy : public MVCBase::MGManager {
public:
    static std::shared_ptr<BossProxy> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "BossProxy is a singleton!" while the instance exists.
    BossProxy();

    std::string className() const override { return "BossProxy"; }
};

}  // namespace Module::bosstest::model
