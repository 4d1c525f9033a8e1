#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The boss attack page's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bossAttack::control {

class BossAttackContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(BossAttackContentCtrl, Shared, getInstance, Account)
public:
    BossAttackContentCtrl();

    std::string className() const override { return "BossAttackContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossAttackContentCtrl>::endIfCurrent(this); }
};

}  // namespace Module::bossAttack::control
