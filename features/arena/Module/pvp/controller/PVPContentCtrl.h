#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The PvP pages' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::pvp::controller {

class PVPContentCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<PVPContentCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "PVPContentCtrl is a singleton!" while the instance exists.
    PVPContentCtrl();

    std::string className() const override { return "PVPContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::pvp::controller
