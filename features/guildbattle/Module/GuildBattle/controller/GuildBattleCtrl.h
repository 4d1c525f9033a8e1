#pragma once
// The guild battle controller. Partial: the main screen makes it at start; the feature
// completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::GuildBattle::controller {

class GuildBattleCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<GuildBattleCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GuildBattleCtrl is a singleton!" while the instance exists.
    GuildBattleCtrl();

    std::string className() const override { return "GuildBattleCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::GuildBattle::controller
