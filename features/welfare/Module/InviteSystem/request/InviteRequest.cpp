#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"

#include "platform/runtime/lang/Error.h"

namespace Module::InviteSystem::request {

namespace {

std::shared_ptr<InviteRequest>& inviteRequestSlot() {
    static std::shared_ptr<InviteRequest> instance;
    return instance;
}

}  // namespace

std::shared_ptr<InviteRequest> InviteRequest::instance() {
    auto& instance = inviteRequestSlot();
    if (!instance) instance = std::make_shared<InviteRequest>();
    return instance;
}

void InviteRequest::resetInstance() {
    auto& instance = inviteRequestSlot();
    if (instance) instance->dispose();
    instance.reset();
}

InviteRequest::InviteRequest() {
    if (inviteRequestSlot()) throw runtime::Error("InviteRequest is a singleton!");
}

void InviteRequest::disposeStatic() {
    auto instance = inviteRequestSlot();
    if (instance.get() != this) return;
    dispose();
    inviteRequestSlot().reset();
}

void InviteRequest::getInviteDataReq() { send(CMD_INVITE_DATA); }

}  // namespace Module::InviteSystem::request
