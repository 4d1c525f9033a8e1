#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The world boss controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::airBoss::controller {

class AirBossCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<AirBossCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "AirBossCtrl is a singleton!" while the instance exists.
    AirBossCtrl();

    std::string className() const override { return "AirBossCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::airBoss::controller
