#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The invitations' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::InviteSystem::Controller {

class InviteController : public MVCBase::MGController {
public:
    static std::shared_ptr<InviteController> GetInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "InviteController is a singleton!" while the instance exists.
    InviteController();

    std::string className() const override { return "InviteController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::InviteSystem::Controller
