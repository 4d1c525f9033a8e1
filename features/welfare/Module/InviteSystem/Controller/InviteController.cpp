#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::InviteSystem::Controller {

namespace {

std::shared_ptr<InviteController>& inviteControllerSlot() {
    static std::shared_ptr<InviteController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<InviteController> InviteController::GetInstance() {
    auto& instance = inviteControllerSlot();
    if (!instance) instance = std::make_shared<InviteController>();
    return instance;
}

void InviteController::resetInstance() {
    auto& instance = inviteControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

InviteController::InviteController() {
    if (inviteControllerSlot()) throw runtime::Error("InviteController is a singleton!");
}

void InviteController::disposeStatic() {
    auto instance = inviteControllerSlot();
    if (instance.get() != this) return;
    dispose();
    inviteControllerSlot().reset();
}

}  // namespace Module::InviteSystem::Controller
