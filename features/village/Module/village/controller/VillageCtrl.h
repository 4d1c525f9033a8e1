#pragma once
// Partial: the first-data routine makes it; the feature completes it.
// The village controller (made by the first-data routine).
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::village::controller {

class VillageCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<VillageCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "VillageCtrl is a singleton!" while the instance exists.
    VillageCtrl();

    std::string className() const override { return "VillageCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::village::controller
