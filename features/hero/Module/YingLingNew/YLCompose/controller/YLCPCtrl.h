#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero composition controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLCompose::controller {

class YLCPCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLCPCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLCPCtrl is a singleton!" while the instance exists.
    YLCPCtrl();

    std::string className() const override { return "YLCPCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::YLCompose::controller
