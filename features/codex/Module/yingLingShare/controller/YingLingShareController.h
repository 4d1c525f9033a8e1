#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero share card's controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::yingLingShare::controller {

class YingLingShareController : public MVCBase::MGController {
public:
    static std::shared_ptr<YingLingShareController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YingLingShareController is a singleton!" while the instance exists.
    YingLingShareController();

    std::string className() const override { return "YingLingShareController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::yingLingShare::controller
