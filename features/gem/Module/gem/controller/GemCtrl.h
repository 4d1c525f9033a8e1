#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The gems' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::gem::controller {

class GemCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<GemCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GemCtrl is a singleton!" while the instance exists.
    GemCtrl();

    std::string className() const override { return "GemCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::gem::controller
