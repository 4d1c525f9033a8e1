#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The in-game help pages' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::raiders::Controler {

class RaidersCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<RaidersCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "RaidersCtrl is a singleton!" while the instance exists.
    RaidersCtrl();

    std::string className() const override { return "RaidersCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::raiders::Controler
