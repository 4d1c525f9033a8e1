#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild pages' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::Guild::controller {

class GuildContentCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<GuildContentCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GuildContentCtrl is a singleton!" while the instance exists.
    GuildContentCtrl();

    std::string className() const override { return "GuildContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
};

}  // namespace Module::Guild::controller
