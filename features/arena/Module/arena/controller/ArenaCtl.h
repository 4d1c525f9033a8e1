#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The arena controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::arena::controller {

class ArenaCtl : public MVCBase::MGController {
public:
    static std::shared_ptr<ArenaCtl> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ArenaCtl is a singleton!" while the instance exists.
    ArenaCtl();

    std::string className() const override { return "ArenaCtl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the arena's base information.
    void init();
};

}  // namespace Module::arena::controller
