#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The summoning activities' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::CallActivity::controller {

class YLCallActivityCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLCallActivityCtrl> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLCallActivityCtrl is a singleton!" while the instance exists.
    YLCallActivityCtrl();

    std::string className() const override { return "YLCallActivityCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::CallActivity::controller
