#include "mainscreen/GameBase/role/RoleMediator.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::role {

namespace {

std::shared_ptr<RoleMediator>& mediatorSlot() {
    static std::shared_ptr<RoleMediator> mediator;
    return mediator;
}

}  // namespace

std::shared_ptr<RoleMediator> RoleMediator::instance() {
    auto& mediator = mediatorSlot();
    if (!mediator) mediator = std::make_shared<RoleMediator>();
    return mediator;
}

void RoleMediator::resetInstance() {
    auto& mediator = mediatorSlot();
    if (mediator) mediator->dispose();
    mediator.reset();
}

RoleMediator::RoleMediator() {
    if (mediatorSlot()) throw runtime::Error("RoleMediator is a singleton!");
}

void RoleMediator::onRegist() { mRegistered = true; }

void RoleMediator::disposeStatic() {
    auto instance = mediatorSlot();
    if (instance.get() != this) return;
    dispose();
    mediatorSlot().reset();
}

}  // namespace GameBase::role
