#include "features/social/Module/friend/model/FriendProxy.h"

namespace Module::friend_::model {

FriendProxy::FriendProxy() = default;

}  // namespace Module::friend_::model
