#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero materials and hero bag controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLCailiao::controller {

class YLCailiaoCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<YLCailiaoCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLCailiaoCtrl is a singleton!" while the instance exists.
    YLCailiaoCtrl();

    std::string className() const override { return "YLCailiaoCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::YingLingNew::YLCailiao::controller
