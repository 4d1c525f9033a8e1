#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The boss attack data.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bossAttack::model {

class BossAttackManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(BossAttackManager, Shared, getInstance, Account)
public:
    BossAttackManager();

    std::string className() const override { return "BossAttackManager"; }
};

}  // namespace Module::bossAttack::model
