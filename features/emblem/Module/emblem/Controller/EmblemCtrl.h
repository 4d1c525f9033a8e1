#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The emblems' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::emblem::Controller {

class EmblemCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<EmblemCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "EmblemCtrl is a singleton!" while the instance exists.
    EmblemCtrl();

    std::string className() const override { return "EmblemCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::emblem::Controller
