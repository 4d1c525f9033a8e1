#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The treasures' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::treasure::controller {

class TreasureCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<TreasureCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TreasureCtrl is a singleton!" while the instance exists.
    TreasureCtrl();

    std::string className() const override { return "TreasureCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::treasure::controller
