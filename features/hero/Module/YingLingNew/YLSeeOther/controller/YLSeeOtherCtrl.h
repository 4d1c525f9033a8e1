#pragma once
// The controller of another player's heroes. Partial: the main screen makes it at
// start; the feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLSeeOther::controller {

class YLSeeOtherCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLSeeOtherCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLSeeOtherCtrl is a singleton!" while the instance exists.
    YLSeeOtherCtrl();

    std::string className() const override { return "YLSeeOtherCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::YLSeeOther::controller
