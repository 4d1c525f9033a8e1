#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The friends controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::friend_::control {

class FriendControler : public MVCBase::MGController {
public:
    static std::shared_ptr<FriendControler> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "FriendControler is a singleton!" while the instance exists.
    FriendControler();

    std::string className() const override { return "FriendControler"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace Module::friend_::control
