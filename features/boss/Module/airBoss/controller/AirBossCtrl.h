#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The world boss controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::airBoss::controller {

class AirBossCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(AirBossCtrl, Shared, getInstance, Account)
public:
    AirBossCtrl();

    std::string className() const override { return "AirBossCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<AirBossCtrl>::endIfCurrent(this); }
};

}  // namespace Module::airBoss::controller
