/*
 * Sends each friends command through the inherited socket and changes nothing locally. The model
 * follows only when the server's message comes in through FriendControler, so a caller must not
 * expect new state right after a call.
 */
#include "features/social/Module/friend/request/FriendRequest.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::friend_::request {

FriendRequest::FriendRequest() = default;

// The argument is wrapped as an Int8, unlike the role ids, which go out as plain int32_t.
void FriendRequest::requestFriendList() { _Socket->sendMessage(CMD_FRIEND_LIST, common::BaseData::Int8(0)); }

void FriendRequest::requestFriendInfo(int32_t roleId) { _Socket->sendMessage(FriendCmd::watchFriendInfoCmd, roleId); }

void FriendRequest::moveToBlack(int32_t roleId) { _Socket->sendMessage(FriendCmd::moveBlackCmd, roleId); }

void FriendRequest::delFriend(int32_t roleId) { _Socket->sendMessage(FriendCmd::delBlackCmd, roleId); }

void FriendRequest::searchFriend(const std::string& text) { _Socket->sendMessage(FriendCmd::searchFriendCmd, text); }

void FriendRequest::zengSong(int32_t roleId) { _Socket->sendMessage(FriendCmd::gaveTiLiCmd, roleId); }

void FriendRequest::lingQu(int32_t roleId) { _Socket->sendMessage(FriendCmd::getTiLiCmd, roleId); }

}  // namespace Module::friend_::request
