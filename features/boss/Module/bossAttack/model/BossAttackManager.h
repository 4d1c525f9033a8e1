#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The boss attack data.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::bossAttack::model {

class BossAttackManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<BossAttackManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "BossAttackManager is a singleton!" while the instance exists.
    BossAttackManager();

    std::string className() const override { return "BossAttackManager"; }
};

}  // namespace Module::bossAttack::model
