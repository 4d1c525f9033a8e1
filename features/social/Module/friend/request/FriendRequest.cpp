#include "features/social/Module/friend/request/FriendRequest.h"

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::friend_::request {

namespace {

std::shared_ptr<FriendRequest>& friendRequestSlot() {
    static std::shared_ptr<FriendRequest> instance;
    return instance;
}

}  // namespace

std::shared_ptr<FriendRequest> FriendRequest::instance() {
    auto& instance = friendRequestSlot();
    if (!instance) instance = std::make_shared<FriendRequest>();
    return instance;
}

void FriendRequest::resetInstance() {
    auto& instance = friendRequestSlot();
    if (instance) instance->dispose();
    instance.reset();
}

FriendRequest::FriendRequest() {
    if (friendRequestSlot()) throw runtime::Error("FriendRequest is a singleton!");
}

void FriendRequest::disposeStatic() {
    auto instance = friendRequestSlot();
    if (instance.get() != this) return;
    dispose();
    friendRequestSlot().reset();
}

void FriendRequest::requestFriendList() { _Socket->sendMessage(CMD_FRIEND_LIST, common::BaseData::Int8(0)); }

}  // namespace Module::friend_::request
