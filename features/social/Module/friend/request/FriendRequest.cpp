#include "features/social/Module/friend/request/FriendRequest.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::friend_::request {

FriendRequest::FriendRequest() = default;

void FriendRequest::requestFriendList() { _Socket->sendMessage(CMD_FRIEND_LIST, common::BaseData::Int8(0)); }

}  // namespace Module::friend_::request
