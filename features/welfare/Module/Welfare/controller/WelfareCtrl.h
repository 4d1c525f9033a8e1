#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The welfare screens' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Welfare::controller {

class WelfareCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<WelfareCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "WelfareCtrl is a singleton!" while the instance exists.
    WelfareCtrl();

    std::string className() const override { return "WelfareCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Welfare::controller
