#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The daily activity controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::dailyActivity::controller {

class DailyActivityCtl : public MVCBase::MGController {
public:
    static std::shared_ptr<DailyActivityCtl> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "DailyActivityCtl is a singleton!" while the instance exists.
    DailyActivityCtl();

    std::string className() const override { return "DailyActivityCtl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::dailyActivity::controller
