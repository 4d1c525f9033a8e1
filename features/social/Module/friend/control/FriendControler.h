#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The friends controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::friend_::control {

class FriendControler : public MVCBase::MGController {
    VELMORA_SINGLETON(FriendControler, Shared, instance, Account)
public:
    FriendControler();

    std::string className() const override { return "FriendControler"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FriendControler>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::friend_::control
