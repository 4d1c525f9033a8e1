#pragma once
// The level-up prompt's mediator: on "Event_Role_Upgrade" it fills the prompt
// with the old and new level and shows it, unless the level has a level
// reward of its own (whose screen greets the player instead).
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}

namespace GameBase::role {

class RoleMediator : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(RoleMediator, Shared, instance, Account, "single error,RoleMediator")
public:
    // resetInstance() ends the level-up prompt too.
    void endSingleton();

    // Throws "single error,RoleMediator" while the instance exists.
    RoleMediator();
    ~RoleMediator() override;

    std::string className() const override { return "RoleMediator"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
    void dispose() override;

    // Makes the prompt and starts listening; a second call adds nothing.
    void onRegist();
    void onRemove() { delEvt(); }
    void init();
    void addEvt();
    void delEvt();
    void onUpgradeHandle(runtime::Event* event);
    bool registered() const { return mRegistered; }

private:
    bool mRegistered = false;
    runtime::Subscription mUpgrade;
};

}  // namespace GameBase::role
