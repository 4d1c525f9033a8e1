#pragma once
// Partial: the first-data routine makes it; the feature completes it.
// The welfare answers' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Welfare::controller {

class WelfareController : public MVCBase::MGController {
public:
    static std::shared_ptr<WelfareController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "WelfareController is a singleton!" while the instance exists.
    WelfareController();

    std::string className() const override { return "WelfareController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Welfare::controller
