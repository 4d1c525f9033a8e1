#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The emblem tower and hero hall controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::huizhangcopy::controller {

class HZCopyCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<HZCopyCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "HZCopyCtrl is a singleton!" while the instance exists.
    HZCopyCtrl();

    std::string className() const override { return "HZCopyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the tower's times and waits.
    void toGetTimeAndCD();

    // Asks for the hero hall.
    void toGetYingLingDianInfo();
};

}  // namespace Module::huizhangcopy::controller
