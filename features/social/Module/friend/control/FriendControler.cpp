#include "features/social/Module/friend/control/FriendControler.h"

namespace Module::friend_::control {

FriendControler::FriendControler() = default;

void FriendControler::onRegist() { mRegistered = true; }

}  // namespace Module::friend_::control
