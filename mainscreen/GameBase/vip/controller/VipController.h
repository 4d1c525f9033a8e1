#pragma once
// The VIP window's controller. Partial: the main screen makes it at start; the
// VIP window gives it its events and the level-up alert.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::vip::controller {

class VipController : public MVCBase::MGController {
public:
    static std::shared_ptr<VipController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "VipController is a singleton!" while the instance exists.
    VipController();

    std::string className() const override { return "VipController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace GameBase::vip::controller
