#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The boss attack page's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::bossAttack::control {

class BossAttackContentCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<BossAttackContentCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "BossAttackContentCtrl is a singleton!" while the instance exists.
    BossAttackContentCtrl();

    std::string className() const override { return "BossAttackContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::bossAttack::control
