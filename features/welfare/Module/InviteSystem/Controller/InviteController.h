#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The invitations' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::InviteSystem::Controller {

class InviteController : public MVCBase::MGController {
    VELMORA_SINGLETON(InviteController, Shared, GetInstance, Account)
public:
    InviteController();

    std::string className() const override { return "InviteController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<InviteController>::endIfCurrent(this); }
};

}  // namespace Module::InviteSystem::Controller
