#include "features/social/Module/friend/control/FriendControler.h"

#include "platform/runtime/lang/Error.h"

namespace Module::friend_::control {

namespace {

std::shared_ptr<FriendControler>& friendControlerSlot() {
    static std::shared_ptr<FriendControler> instance;
    return instance;
}

}  // namespace

std::shared_ptr<FriendControler> FriendControler::instance() {
    auto& instance = friendControlerSlot();
    if (!instance) instance = std::make_shared<FriendControler>();
    return instance;
}

void FriendControler::resetInstance() {
    auto& instance = friendControlerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

FriendControler::FriendControler() {
    if (friendControlerSlot()) throw runtime::Error("FriendControler is a singleton!");
}

void FriendControler::disposeStatic() {
    auto instance = friendControlerSlot();
    if (instance.get() != this) return;
    dispose();
    friendControlerSlot().reset();
}

void FriendControler::onRegist() { mRegistered = true; }

}  // namespace Module::friend_::control
