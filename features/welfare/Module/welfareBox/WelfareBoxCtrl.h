#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The reward boxes' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::welfareBox {

class WelfareBoxCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<WelfareBoxCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "WelfareBoxCtrl is a singleton!" while the instance exists.
    WelfareBoxCtrl();

    std::string className() const override { return "WelfareBoxCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::welfareBox
