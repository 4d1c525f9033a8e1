#pragma once
// The level-up prompt's mediator. Partial: the main screen makes it and calls
// onRegist at start; the prompt and the rating request come with the prompt.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::role {

class RoleMediator : public MVCBase::MGController {
public:
    static std::shared_ptr<RoleMediator> instance();
    // Disposes and drops the mediator (tests).
    static void resetInstance();

    // Throws "RoleMediator is a singleton!" while the instance exists.
    RoleMediator();

    std::string className() const override { return "RoleMediator"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts the mediator's listeners; a second call adds nothing.
    void onRegist();
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
};

}  // namespace GameBase::role
