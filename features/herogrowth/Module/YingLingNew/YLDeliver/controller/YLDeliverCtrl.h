#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The controller of growth transfers between heroes.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLDeliver::controller {

class YLDeliverCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLDeliverCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLDeliverCtrl is a singleton!" while the instance exists.
    YLDeliverCtrl();

    std::string className() const override { return "YLDeliverCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::YLDeliver::controller
