#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"

namespace Module::InviteSystem::request {

InviteRequest::InviteRequest() = default;

void InviteRequest::getInviteDataReq() { send(CMD_INVITE_DATA); }

}  // namespace Module::InviteSystem::request
