#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The boss trial list.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bosstest::model {

class BossProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON(BossProxy, Shared, instance, Account)
public:
    BossProxy();

    std::string className() const override { return "BossProxy"; }
};

}  // namespace Module::bosstest::model
