#pragma once
// The hero picker's controller. Partial: the main screen makes it at start; the feature
// completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::SelectHelper::controller {

class YLSelectCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLSelectCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLSelectCtrl is a singleton!" while the instance exists.
    YLSelectCtrl();

    std::string className() const override { return "YLSelectCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::SelectHelper::controller
