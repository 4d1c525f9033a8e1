#include "features/social/Module/friend/model/FriendProxy.h"

#include "platform/runtime/lang/Error.h"

namespace Module::friend_::model {

namespace {

std::shared_ptr<FriendProxy>& friendProxySlot() {
    static std::shared_ptr<FriendProxy> instance;
    return instance;
}

}  // namespace

std::shared_ptr<FriendProxy> FriendProxy::instance() {
    auto& instance = friendProxySlot();
    if (!instance) instance = std::make_shared<FriendProxy>();
    return instance;
}

void FriendProxy::resetInstance() {
    auto& instance = friendProxySlot();
    if (instance) instance->dispose();
    instance.reset();
}

FriendProxy::FriendProxy() {
    if (friendProxySlot()) throw runtime::Error("FriendProxy is a singleton!");
}

}  // namespace Module::friend_::model
